#!/usr/bin/env bash
# Reading a board in the real window: mouse clicks on the drawing's pins put caps on and take
# them off as a hand would, and the board shows them in the chart's grey and white; the answer
# appears over the board's left part; a notch of the wheel over the list changes the processor
# being fitted and keeps the board read, and Ctrl+C copies the caps read, the answer and the
# moves as `--identify - --fit` prints them; Alt+L ("Show in List") shows the answer's
# processor in the list; Shift+F10 opens the board's menu, whose "Read My Board" reads by keyboard (the arrow
# keys go from jumper to jumper, Space moves a cap); Esc leaves the reading for the list's
# choice, and only then ends the program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
PROG=$1

# The answer's place, over the board's left part below JP4 (window pixels: width x height + left
# + top).
ANSWER_AREA="286x196+4+260"
band() { /usr/bin/convert "$1" -crop "$ANSWER_AREA" +repage -format '%#' info:; } # a checksum
_answer_shown() { [[ $(band "$(shot "$WID" band)") != "$start_band" ]]; }
_answer_gone() { [[ $(band "$(shot "$WID" band)") == "$start_band" ]]; }

pin() { # mark -> "x y" of its centre in window pixels
    local m
    for m in "${PIN_MARKS[@]}" "${FIXED_MARKS[@]}"; do
        set -- $m
        [[ $1 == "$PIN" ]] && { echo "$(cx "$2" "$4") $(cy "$3" "$4")"; return; }
    done
    fail "no pin mark $PIN in the chart"
}
click_pin() { # mark
    local x y
    PIN=$1
    read -r x y <<<"$(pin)"
    click_at "$x" "$y"
}

# A board no setting of the chart has: setting 1 with JP6 bare. The chart's rows are kept in
# SETTING_ROWS by number; this one gets a number of its own.
JP6_BARE=99
row=${SETTING_ROWS[1]}
SETTING_ROWS[$JP6_BARE]="OOO${row:3}"

start_x
start_app
expect_entry "at start" "$FIRST_ENTRY"
start_band=$(band "$LAST_SHOT")

# Entry 4 is setting 3; JP3's cap off by a click on its pin 1 leaves setting 1 (entry 2).
click_pin v1jp3
expect_setting "a click on JP3's pin 1" 1
wait_until 3 _answer_shown || fail "a click on a pin showed no answer"
ok "a click on a pin of the drawing takes the cap off; the answer shows"

# JP6's cap off by its pin 3: a bare three-pin jumper, which the chart never has.
click_pin v3jp6
expect_setting "a click on JP6's pin 3" "$JP6_BARE"
# And on again by the same pin: the cap goes on 2-3.
click_pin v3jp6
expect_setting "a second click on JP6's pin 3" 1
shot "$WID" reading >/dev/null
ok "a three-pin jumper's cap comes off and goes back on by clicks"
# A notch of the wheel over the list: the next processor is the one being fitted (entry 5,
# number 6); the board read stays as it was.
xdotool mousemove --window "$WID" 200 20 click 5
expect_setting "the wheel over the list while reading" 1
wait_until 3 _answer_shown || fail "the wheel over the list ended the reading"
ok "the wheel over the list keeps the board read"
# Ctrl+C: the caps read, one line a jumper, then what --identify - --fit prints for them.
command -v xclip >/dev/null || fail "xclip is not installed (tools/deps.sh)"
press ctrl+c
_copied() { xclip -o -selection clipboard >"$WORK/copied.txt" 2>/dev/null && [[ -s $WORK/copied.txt ]]; }
wait_until 3 _copied || fail "Ctrl+C while reading put no words on the clipboard"
head -n 11 "$WORK/copied.txt" >"$WORK/caps.txt"
"$PROG" --identify - --fit 6 <"$WORK/caps.txt" >"$WORK/fit.txt" || true
tail -n +12 "$WORK/copied.txt" >"$WORK/answer.txt"
cmp -s "$WORK/answer.txt" "$WORK/fit.txt" ||
    fail "the clipboard's answer is not --fit's: $(diff "$WORK/answer.txt" "$WORK/fit.txt" | head -n 6)"
grep -q '^JP3   open$' "$WORK/caps.txt" || fail "the clipboard's caps are not the board read"
ok "Ctrl+C while reading copies the caps, the answer and the moves as --identify --fit prints them"

# One step to the answer's processor in the list: the reading ends, entry 2 shows as a choice.
press alt+l
wait_until 3 _answer_gone || fail "the answer still shows after Show in List"
expect_entry "Show in List (Alt+L)" 2
ok "Alt+L shows the answer's processor in the list, as a choice"

# By keyboard: the board's menu, Read My Board, JP1 first; Right twice to JP3; Space caps it.
press shift+F10
wait_until 3 list_popup || fail "Shift+F10 opened no menu"
xdotool windowfocus --sync "$POPUP" 2>/dev/null || true
xdotool key --clearmodifiers r
wait_until 3 no_popup || fail "the menu stayed open after R"
xdotool key --clearmodifiers Right Right space
expect_setting "Read My Board, Right, Right, Space" 3
ok "Shift+F10, Read My Board: the keyboard goes from jumper to jumper and moves the caps"

# Esc leaves the reading for the list's choice, and the program keeps running.
press Escape
wait_until 3 _answer_gone || fail "the answer still shows after Esc"
expect_entry "Esc while reading" 2
alive "$APP_PID" || fail "Esc while reading ended the program"
ok "Esc leaves the reading for the list's choice"

press Escape
expect_exit "Esc after reading" 1500
ok "Esc then ends the program"

#!/usr/bin/env bash
# Reading a board in the real window: mouse clicks on the drawing's pins put caps on and take
# them off as a hand would, and the board shows them in the chart's grey and white; the answer
# appears over the board's lower band; Alt+L ("Show in List") shows the answer's processor in
# the list; Shift+F10 opens the board's menu, whose "Read My Board" reads by keyboard (the arrow
# keys go from jumper to jumper, Space moves a cap); Esc leaves the reading for the list's
# choice, and only then ends the program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
PROG=$1

# The answer's place, over the board's lower band (window pixels: width x height + left + top).
ANSWER_AREA="422x67+104+389"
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

#!/usr/bin/env bash
# Ctrl+C in the window puts the processor on screen and its jumpers, in the chart's words, on
# the clipboard, as a person would paste them into a note, and the window's picture beside
# them, as an image editor would paste it: read back with xclip, the way another program on the
# desktop would (text/plain, image/png). The focus may be in the list or on either button, or
# the list may be open on another entry: Ctrl+C copies what the board shows, changes nothing on
# the board and opens or ends nothing. The words are those that `orvex --show` prints for the
# same entry.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
PROG=$1
command -v xclip >/dev/null || fail "xclip is not installed (tools/deps.sh)"

clip=$WORK/clipboard.txt
_clipboard_is() { # file: the clipboard holds exactly its bytes
    xclip -o -selection clipboard >"$clip" 2>/dev/null && cmp -s "$clip" "$1"
}
expect_clipboard() { # what file
    wait_until 5 _clipboard_is "$2" || fail "$1: the clipboard holds
$(cat "$clip" 2>/dev/null)
and not
$(cat "$2")"
}
expect_nothing_else() { # what entry: same entry on the board, still running, no other window
    expect_entry "$1" "$2"
    alive "$APP_PID" || fail "$1: the program ended"
    local others
    others=$(visible_windows | grep -vx "$WID" || true)
    [[ -z $others ]] || fail "$1: another window appeared"
}

# The chart's words for the three entries this script chooses, written out from the chart.
printf '%s\n' "INTEL PENTIUM 133 MHz (3.3v)" "JP1   pins 1 to 4 closed" "JP2   open" \
    "JP3   closed" "JP4   1-2" "JP5   1-2" "JP6   2-3" "JP7   1-2" "JP8   2-3" \
    "JP9   rows B, C, E closed" "JP10  open" "JP11  open" >"$WORK/entry4.txt"
printf '%s\n' "INTEL PENTIUM 150 MHz (3.3v)" "JP1   pins 1 to 4 closed" "JP2   closed" \
    "JP3   closed" "JP4   1-2" "JP5   1-2" "JP6   2-3" "JP7   2-3" "JP8   1-2" \
    "JP9   rows B, C, E closed" "JP10  open" "JP11  open" >"$WORK/entry5.txt"
printf '%s\n' "AMD K6 MMX PR233   233MHz ( 3.2v)" "JP1   pins 3 to 6 closed" "JP2   open" \
    "JP3   open" "JP4   1-2" "JP5   1-2" "JP6   2-3" "JP7   1-2" "JP8   2-3" \
    "JP9   rows B, C closed" "JP10  open" "JP11  open" >"$WORK/entry30.txt"

start_x
start_app
expect_entry "at start" "$FIRST_ENTRY"
xclip -o -selection clipboard >/dev/null 2>&1 && fail "the clipboard holds something before Ctrl+C"

# The entry the window opens with, the focus in the list.
press ctrl+c
expect_clipboard "Ctrl+C at start" "$WORK/entry4.txt"
expect_nothing_else "after Ctrl+C" "$FIRST_ENTRY"
"$PROG" --show $((FIRST_ENTRY + 1)) >"$WORK/show.txt" || fail "--show $((FIRST_ENTRY + 1)) failed"
cmp -s "$WORK/show.txt" "$WORK/entry4.txt" ||
    fail "Ctrl+C and --show $((FIRST_ENTRY + 1)) give different words: $(diff "$WORK/show.txt" "$WORK/entry4.txt")"
ok "Ctrl+C copies entry $FIRST_ENTRY in words, as --show prints it"

# The picture beside the words: a PNG of the window as it shows, pixel for pixel.
xclip -o -selection clipboard -t TARGETS >"$WORK/targets.txt" 2>/dev/null || true
grep -qx image/png "$WORK/targets.txt" || fail "the clipboard offers no image/png: $(tr '\n' ' ' <"$WORK/targets.txt")"
grep -qx text/plain "$WORK/targets.txt" || fail "the clipboard offers no text/plain"
xclip -o -selection clipboard -t image/png >"$WORK/clip.png" || fail "xclip could not read the image"
window_png=$WORK/window.png
/usr/bin/convert "$(shot "$WID" window)" "$window_png"
differing=$(/usr/bin/compare -metric AE "$WORK/clip.png" "$window_png" null: 2>&1 || true)
[[ $differing == 0 ]] || fail "the copied picture differs from the window in $differing pixels"
ok "Ctrl+C puts the window's picture on the clipboard too (image/png, the window's pixels)"

# Another entry, the focus on Print: the new entry, and nothing printed.
press Down Tab ctrl+c
expect_clipboard "Down, Tab, Ctrl+C" "$WORK/entry5.txt"
expect_nothing_else "after Down, Tab, Ctrl+C" $((FIRST_ENTRY + 1))
ok "with the focus on Print, Ctrl+C copies the entry chosen since"

# The last entry, the focus on Exit: copied, and the program keeps running.
press shift+Tab End Tab Tab ctrl+c
expect_clipboard "End, focus on Exit, Ctrl+C" "$WORK/entry30.txt"
expect_nothing_else "after End, Tab, Tab, Ctrl+C" 30
ok "with the focus on Exit, Ctrl+C copies entry 30 and ends nothing"

# The list open, two entries below the choice highlighted: the board's entry is copied, whole.
press shift+Tab shift+Tab alt+Down
wait_until 3 list_popup || fail "Alt+Down did not open the list"
before=$(shot "$POPUP" popup-before)
xdotool key --clearmodifiers Up Up
popup_moved() { ! cmp -s "$before" "$(shot "$POPUP" popup-after)"; }
wait_until 3 popup_moved || fail "Up, Up did not move the open list's highlight"
xdotool key --clearmodifiers ctrl+c
expect_clipboard "Ctrl+C with the list open" "$WORK/entry30.txt"
xdotool key --clearmodifiers Escape
wait_until 3 no_popup || fail "Esc did not close the open list"
expect_nothing_else "after Ctrl+C with the list open" 30
ok "with the list open on another entry, Ctrl+C copies the board's entry, in the same words"

# The text stays on the clipboard while the program runs, and Esc still ends it.
expect_clipboard "read again" "$WORK/entry30.txt"
press Escape
expect_exit "Esc after copying" 1500
ok "Esc ends the program after copying"

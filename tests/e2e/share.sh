#!/usr/bin/env bash
# Saving the picture from the real window: Ctrl+S opens the file dialog with a name made from
# the processor shown; a name ending in .png gives the window's picture as a PNG, pixel for
# pixel what the window shows; a name ending in .pdf gives the printed page (one page of the
# country's paper, here US Letter, the picture at its own size at the top, centred), with the
# pins of the processor shown. Nothing else changes, and the program keeps running.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/cups.sh" # the printed page's checks (no print service is started)
PROG=$1

# A save dialog: `save_dialog` sets DIALOG to its window while it is shown.
save_dialog() { DIALOG=$(window_named 'Save Picture As'); [[ -n $DIALOG ]]; }
save_dialog_gone() { [[ -z $(window_named 'Save Picture As') ]]; }

save_as() { # what path: Ctrl+S, the path typed in the dialog's name box, Enter
    local what=$1 path=$2
    press ctrl+s
    wait_until 10 save_dialog || fail "$what: Ctrl+S opened no file dialog"
    xdotool windowfocus --sync "$DIALOG"
    # The suggested name is selected in the name box: typing replaces it.
    xdotool key --clearmodifiers ctrl+a
    xdotool type --clearmodifiers --delay 5 -- "$path"
    xdotool key --clearmodifiers Return
    wait_until 10 save_dialog_gone || fail "$what: the file dialog did not close"
    wait_until 10 test -s "$path" || fail "$what: no file at $path"
}

start_x
# An American user: the page is US Letter (A4 elsewhere, and where no locale is set).
start_app LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 HOME="$WORK/home"
mkdir -p "$WORK/home"
expect_entry "at start" "$FIRST_ENTRY"
press End
expect_entry "End" 30

save_as "PNG" "$WORK/board.png"
[[ $(/usr/bin/identify -format '%m %w %h' "$WORK/board.png") == "PNG 530 459" ]] ||
    fail "the saved picture is $(/usr/bin/identify -format '%m %w %h' "$WORK/board.png"), not a PNG of 530 x 459"
/usr/bin/convert "$(shot "$WID" window)" "$WORK/window.png"
differing=$(/usr/bin/compare -metric AE "$WORK/board.png" "$WORK/window.png" null: 2>&1 || true)
[[ $differing == 0 ]] || fail "the saved PNG differs from the window in $differing pixels"
expect_entry "after saving a PNG" 30
ok "Ctrl+S saves the window's picture as a PNG, pixel for pixel the window"

save_as "PDF" "$WORK/board.pdf"
size=$(page_size "$WORK/board.pdf")
[[ $size == "612 x 792 pts (letter)" ]] || fail "the saved page is $size, not US Letter"
check_printed_picture "the saved PDF" "$WORK/board.pdf" 30
((PICTURE_Y <= 2)) || fail "the picture's top is $PICTURE_Y page pixels down, not at the top"
expect_entry "after saving a PDF" 30
alive "$APP_PID" || fail "saving ended the program"
ok "Ctrl+S with a name ending .pdf saves the printed page: US Letter, the picture at the top, entry 30's pins"

press Escape
expect_exit "Esc after saving" 1500

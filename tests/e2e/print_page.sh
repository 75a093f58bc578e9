#!/usr/bin/env bash
# Printing for real, through a print service with a PDF printer as the default printer, loaded
# with US Letter: after choosing a processor, Alt+P sends one Letter page (the printer's own
# paper, not A4) showing the window's picture at its own size (96 window pixels to the inch),
# centred across the page at its top, with that processor's jumpers; quietly (no message), and
# the window stays as it was. A second print after another choice shows the new choice. A
# printer set to landscape gets the page turned. Ten quick clicks on Print send one job.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/cups.sh"
PROG=$1

cups_start
cups_add_pdf_printer -o PageSize=Letter
start_x
start_app
xdotool windowfocus --sync "$WID"
expect_entry "at start" "$FIRST_ENTRY"

_printed() { # the job has left the queue and its PDF is whole
    [[ -z $(cups_queue) ]] || return 1
    PDF=$(newest_pdf)
    [[ -n $PDF ]] && pdfinfo "$PDF" >/dev/null 2>&1
}

print_now() { # what: Alt+P, then waits for the PDF; sets PDF
    rm -f "$CUPS_OUT"/*.pdf
    press alt+p
    wait_until 30 _printed ||
        fail "$1: no PDF after 30 s (queue: $(cups_queue); log: $(tail -n 5 "$CUPS_DIR"/log/error_log 2>/dev/null))"
}

LETTER="612 x 792 pts (letter)"

check_page() { # what entry: the PDF is one Letter page showing the window's picture for that entry
    local what=$1 entry=$2 size
    # The printer's own paper, both in the job the program sent and on what came out.
    size=$(page_size "$(cups_documents | tail -n 1)")
    [[ $size == "$LETTER" ]] || fail "$what: the job was sent on $size, not on the printer's Letter"
    size=$(page_size "$PDF")
    [[ $size == "$LETTER" ]] || fail "$what: the printer made a page of $size, not Letter"
    check_printed_picture "$what" "$PDF" "$entry"
    # This printer prints to the paper's edges: its printable area is the whole page.
    ((PICTURE_Y <= 2)) || fail "$what: the picture's top edge is at $PICTURE_Y page pixels, not at the top of the page"
}

# The last entry, AMD K6 MMX PR233 (setting 29): its pins differ from the first one's.
press End
expect_entry "End" 30
print_now "Alt+P on entry 30"
check_page "Alt+P on entry 30" 30
[[ -z $(window_named 'ORVEX - Print') ]] || fail "printing showed a message"
alive "$APP_PID" || fail "printing ended the program"
expect_entry "after printing" 30
ok "Alt+P prints one page: the window's picture at its own size, with entry 30's jumpers"

press Home
expect_entry "Home" 0
print_now "Alt+P on entry 0"
check_page "Alt+P on entry 0" 0
expect_entry "after printing again" 0
ok "printing again after another choice prints that choice"

# The same printer set to print across the paper (landscape) by default: the job's page is a
# Letter page turned, with the picture at its top, centred across it.
lpadmin -p "$QUEUE" -o orientation-requested-default=4
rm -f "$CUPS_OUT"/*.pdf
press alt+p
wait_until 30 _printed || fail "landscape: no PDF after 30 s (queue: $(cups_queue))"
document=$(cups_documents | tail -n 1)
size=$(page_size "$document")
[[ $size == "792 x 612 pts (letter)" ]] || fail "landscape: the job was sent on $size, not on Letter turned"
check_printed_picture "landscape: the job's page" "$document" 0
lpadmin -p "$QUEUE" -o orientation-requested-default=3
ok "a printer set to landscape gets a Letter page turned"

# Ten quick clicks on Print (with the mouse: repeated Alt+P presses within 100 ms already merge
# into one, as the button's press animation is restarted): the first job is still on its way
# when the others come, and they do nothing.
before=$(cups_documents | wc -l)
rm -f "$CUPS_OUT"/*.pdf
press_print clicks
wait_until 30 _printed || fail "ten clicks: no PDF after 30 s (queue: $(cups_queue))"
sent=$(($(cups_documents | wc -l) - before))
((sent == 1)) || fail "ten quick clicks on Print sent $sent jobs, not one"
[[ -z $(window_named 'ORVEX - Print') ]] || fail "ten quick clicks showed a message"
ok "ten quick clicks on Print send one job"

press Escape
expect_exit "Esc" 1500

#!/usr/bin/env bash
# Printing on a default printer that cannot print the page now, through a real print service:
# the printer rejects jobs; it is paused; the service refuses the job for another reason (the
# queue's policy lets no one print). Print then shows one "ORVEX - Print" message that names the
# printer and says what happened, in words a screen reader reads out too: nothing was printed,
# with CUPS's own reason; or, for the paused printer, that the page waits in its queue, where it
# is, and from where it prints once the printer is resumed. Ten quick clicks on Print give one
# message. After the message the program goes on as it was.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/cups.sh"
PROG=$1

cups_start
cups_add_pdf_printer
start_x
start_screen_reader_bus

rejecting() { cupsreject -r "Out of paper" "$QUEUE"; }
accepting() { cupsaccept "$QUEUE"; }
paused() { cupsdisable "$QUEUE"; }
resumed() { cupsenable "$QUEUE"; }
refusing() { lpadmin -p "$QUEUE" -o printer-op-policy=refuse; }
open_to_all() { lpadmin -p "$QUEUE" -o printer-op-policy=open; }

_printed() { # the job has left the queue and its PDF is whole
    [[ -z $(cups_queue) ]] || return 1
    PDF=$(newest_pdf)
    [[ -n $PDF ]] && pdfinfo "$PDF" >/dev/null 2>&1
}

# what | set up | how Print is pressed | what the message says, ;-separated | page printed
# once undone | undo
cases=(
    "the printer rejects jobs|rejecting|clicks|The printer \"$QUEUE\" is not accepting jobs.;Out of paper;Nothing was printed.|no|accepting"
    "the printer is paused|paused|alt+p|The printer \"$QUEUE\" is paused. The page waits in its queue and prints once the printer is resumed.|yes|resumed"
    "the print service refuses the job|refusing|alt+p|The printer \"$QUEUE\" refused the page: REASON;Nothing was printed.|no|open_to_all"
)
# What the print service says when it refuses a job, as another of its clients (lp) is told.
refusal_reason() {
    local said
    said=$(lp -d "$QUEUE" /etc/hostname 2>&1 >/dev/null) && fail "lp printed under a policy that refuses"
    said=${said#lp: }
    [[ -n $said ]] || fail "lp was refused without a reason"
    echo "$said"
}

for case in "${cases[@]}"; do
    IFS='|' read -r what setup pressing words printed undo <<<"$case"
    $setup
    if [[ $words == *REASON* ]]; then words=${words//REASON/$(refusal_reason)}; fi
    start_app QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    xdotool windowfocus --sync "$WID"
    expect_entry "$what: at start" "$FIRST_ENTRY"
    press End
    expect_entry "$what: End" 30
    rm -f "$CUPS_OUT"/*.pdf
    documents=$(cups_documents | wc -l)
    press_print "$pressing"
    wait_until 10 print_message || fail "$what: Print showed no \"ORVEX - Print\" message"
    IFS=';' read -r -a phrases <<<"$words"
    says "$what" "${phrases[@]}"
    [[ $(xdotool search --onlyvisible --name '^ORVEX - Print$' | wc -l) == 1 ]] ||
        fail "$what: more than one message"
    alive "$APP_PID" || fail "$what: the program ended"
    if [[ $printed == yes ]]; then
        # The job is in the queue, as the message says, and nothing is printed yet.
        [[ $(cups_queue | wc -l) == 1 ]] || fail "$what: the queue holds $(cups_queue | wc -l) jobs, not the one page"
        [[ -z $(newest_pdf) ]] || fail "$what: the page printed while the printer is paused"
    else
        [[ -z $(cups_queue) ]] || fail "$what: a job is queued: $(cups_queue)"
        (($(cups_documents | wc -l) == documents)) || fail "$what: the print service got a page"
    fi
    xdotool windowfocus --sync "$MSG"
    xdotool key --clearmodifiers Return
    wait_until 3 message_gone || fail "$what: Enter did not dismiss the message"
    $undo
    if [[ $printed == yes ]]; then
        wait_until 30 _printed || fail "$what: the page did not print once the printer was resumed"
        check_printed_picture "$what: once resumed" "$PDF" 30
    fi
    expect_entry "$what: after the message" 30
    if [[ $pressing == clicks ]]; then press shift+Tab; fi # from Print back to the list
    press Up
    expect_entry "$what: then Up" 29
    press alt+x
    expect_exit "$what: Alt+X" 1500
    ok "$what: one message says so, naming the printer"
done

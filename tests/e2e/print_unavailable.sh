#!/usr/bin/env bash
# Printing with no usable default printer, through a real print service: no printer queue,
# queues but none of them the default, PRINTER naming a queue that is gone, the service
# stopped, and the printer deleted or the service stopped while the program is open. Alt+P
# then opens the standard print dialog, and shows no message; the dialog's Cancel prints
# nothing and says nothing, and the program goes on as it was. In the dialog, the user can
# still print: to a queue that is not the default, or (with no service at all) to a PDF file,
# which holds the same picture as a printer gets. Ten quick clicks on Print open one dialog.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/cups.sh"
PROG=$1

several_queues() { # two queues, neither of them the default
    cups_add_pdf_printer --no-default
    cups_add_queue Other
    [[ $(lpstat -d) == *"no system default"* ]] || fail "a default printer is set: $(lpstat -d)"
}
no_queues() {
    local queue
    for queue in $(lpstat -e 2>/dev/null); do lpadmin -x "$queue"; done
}

# In the dialog, keys as a user would press them: Alt+N is the printer's name (a list), Alt+F
# the output file (for a PDF file); Return prints.
choose_queue_in_dialog() { # queue
    xdotool windowfocus --sync "$DIALOG"
    xdotool key --clearmodifiers alt+n
    xdotool type --delay 20 "$1"
    xdotool key --clearmodifiers Return
}
save_pdf_in_dialog() { # file
    xdotool windowfocus --sync "$DIALOG"
    xdotool key --clearmodifiers alt+f ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key --clearmodifiers Return
}

_printed() { # the job has left the queue and its PDF is whole
    [[ -z $(cups_queue) ]] || return 1
    PDF=$(newest_pdf)
    [[ -n $PDF ]] && pdfinfo "$PDF" >/dev/null 2>&1
}
_saved() { [[ -s $SAVED ]] && pdfinfo "$SAVED" >/dev/null 2>&1; }

# what | done before the program starts | done while it runs, before Print | the program's
# environment | how Print is pressed | what is done in the dialog | clean-up after the case
# (The last cases find the service stopped by the one before them.)
cases=(
    "the service runs with no printer||||alt+p|cancel|"
    "queues, but none is the default|several_queues|||alt+p|queue $QUEUE|no_queues"
    "PRINTER names a queue that is gone|cups_add_pdf_printer||PRINTER=gone|alt+p|cancel|no_queues"
    "the printer is deleted while the program runs|cups_add_pdf_printer|cups_remove_printer||alt+p|cancel|"
    "the service stops while the program runs|cups_add_pdf_printer|cups_stop||alt+p|cancel|"
    "the service is stopped, ten clicks on Print||||clicks|cancel|"
    "the service is stopped||||alt+p|file|"
)

cups_start
start_x
for case in "${cases[@]}"; do
    IFS='|' read -r what before during environment pressing in_dialog after <<<"$case"
    $before
    start_app $environment
    xdotool windowfocus --sync "$WID"
    expect_entry "$what: at start" "$FIRST_ENTRY"
    # Another entry than the first, AMD K6 MMX PR233 (setting 29), so that "unchanged" means it.
    press End
    expect_entry "$what: End" 30
    $during
    if [[ -n $CUPS_OUT ]]; then rm -f "$CUPS_OUT"/*.pdf; fi
    press_print "$pressing"
    wait_until 10 print_dialog || fail "$what: Alt+P opened no print dialog"
    [[ $(xdotool search --onlyvisible --name '^Print$' | wc -l) == 1 ]] ||
        fail "$what: more than one print dialog"
    [[ -z $(window_named 'ORVEX - Print') ]] || fail "$what: a message was shown"
    alive "$APP_PID" || fail "$what: the program ended"
    case $in_dialog in
    cancel)
        xdotool windowfocus --sync "$DIALOG"
        xdotool key --clearmodifiers Escape
        wait_until 3 dialog_gone || fail "$what: Esc did not cancel the print dialog"
        ;;
    queue\ *)
        choose_queue_in_dialog "${in_dialog#queue }"
        wait_until 3 dialog_gone || fail "$what: the print dialog did not print"
        wait_until 30 _printed || fail "$what: nothing printed on ${in_dialog#queue }"
        check_printed_picture "$what: printed from the dialog" "$PDF" 30
        ;;
    file)
        SAVED=$WORK/saved/board.pdf
        mkdir -p "$WORK/saved"
        save_pdf_in_dialog "$SAVED"
        wait_until 3 dialog_gone || fail "$what: the print dialog did not save"
        wait_until 10 _saved || fail "$what: no PDF file at $SAVED"
        check_printed_picture "$what: saved from the dialog" "$SAVED" 30
        ;;
    esac
    expect_entry "$what: after the dialog" 30
    [[ -z $(window_named 'ORVEX - Print') ]] || fail "$what: a message was shown after the dialog"
    if [[ $in_dialog == cancel && -n $(newest_pdf) ]]; then
        fail "$what: something was printed: $(newest_pdf)"
    fi
    # Still answering: the list takes Up (after a click, Print has the focus; the list is
    # before it).
    if [[ $pressing == clicks ]]; then press shift+Tab; fi
    press Up
    expect_entry "$what: then Up" 29
    press alt+x
    expect_exit "$what: Alt+X" 1500
    ok "$what: Print opens the print dialog, with no message; then $in_dialog"
    $after
done

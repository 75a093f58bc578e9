#!/usr/bin/env bash
# The paper a page is printed on, through a real print service: the queue's own, never the
# library's fallback. Default printers whose paper is A4, Letter, Legal or A5 each get their
# paper; the user's own choice for the queue (lpoptions, as desktop printer settings write it:
# a PPD name, a PWG name, PageSize, a custom size) wins over the printer's; and a queue picked
# in the print dialog, with no default printer, prints on that queue's paper: two queues of
# different paper, so that neither can pass by a fallback. Each checked in the document the
# print service was sent (its page size) and in the job's "media".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/cups.sh"
PROG=$1

# lpoptions run as root writes the user's file under HOME: the test's own.
export HOME=$WORK

cups_start
cups_add_pdf_printer
start_x

# The newest document the service was sent, and its job's control file.
newest_document() { cups_documents | tail -n 1; }
_sent() { (($(cups_documents | wc -l) > $1)); }
# "W x H" in whole points of a PDF's first page.
points() { pdfinfo "$1" | awk '/^Page size:/ {printf "%d x %d\n", $3 + 0.5, $5 + 0.5}'; }
job_media() { # document -> the media its job asked for
    local control=${1%-*}
    control=$(dirname "$control")/c$(basename "${control#*/d}")
    strings "$control" | grep -A1 -x 'media' | tail -n 1 | grep -oE '(iso|na|jis|jpn|prc|roc|oe|om|asme|custom)_[a-z0-9_.-]+'
}

print_and_check() { # what size media: Alt+P, then the document sent is that size and media
    local what=$1 size=$2 media=$3 before document got
    before=$(cups_documents | wc -l)
    press alt+p
    wait_until 20 _sent "$before" || fail "$what: nothing was sent to the print service"
    [[ -z $(window_named 'ORVEX - Print') ]] || fail "$what: a message was shown"
    document=$(newest_document)
    got=$(points "$document")
    [[ $got == "$size" ]] || fail "$what: the page sent is $got pt, want $size"
    got=$(job_media "$document")
    [[ $got == "$media" ]] || fail "$what: the job asked for media \"$got\", want \"$media\""
    echo "   ($what: a page of $size pt, media $media)"
    # Printed and gone from the queue: the program is done with it and takes the next Print.
    wait_until 20 _queue_empty || fail "$what: the job stays in the queue: $(cups_queue)"
}
_queue_empty() { [[ -z $(cups_queue) ]]; }

A4="595 x 842"
LETTER="612 x 792"
LEGAL="612 x 1008"
A5="420 x 595"

# what | the printer's default (PPD PageSize) | the user's lpoptions for it | page | media
cases=(
    "a printer loaded with A4|A4||$A4|iso_a4_210x297mm"
    "a printer loaded with Letter|Letter||$LETTER|na_letter_8.5x11in"
    "a printer loaded with Legal|Legal||$LEGAL|na_legal_8.5x14in"
    "a printer loaded with A5|A5||$A5|iso_a5_148x210mm"
    "an A4 printer, the user's choice Letter by its PPD name|A4|media=Letter|$LETTER|na_letter_8.5x11in"
    "an A4 printer, the user's choice Legal by its PWG name|A4|media=na_legal_8.5x14in|$LEGAL|na_legal_8.5x14in"
    "an A4 printer, the user's PageSize A5|A4|PageSize=A5|$A5|iso_a5_148x210mm"
    "a Letter printer, the user's custom 100 x 150 mm|Letter|media=Custom.100x150mm|283 x 425|custom_100x150mm_100x150mm"
)
start_app
for case in "${cases[@]}"; do
    IFS='|' read -r what default choice size media <<<"$case"
    lpadmin -p "$QUEUE" -o "PageSize=$default"
    rm -f "$HOME/.cups/lpoptions" # the user has no choice of their own yet
    if [[ -n $choice ]]; then lpoptions -p "$QUEUE" -o "$choice"; fi
    print_and_check "$what" "$size" "$media"
    ok "$what: the page and the job on that paper"
done
rm -f "$HOME/.cups/lpoptions"
press alt+x
expect_exit "Alt+X" 1500

# No default printer: the print dialog, and a queue picked there prints on its own paper.
lpadmin -p "$QUEUE" -o PageSize=Letter
cups_add_queue Other
lpadmin -p Other -o PageSize=A4
lpadmin -x "$QUEUE"
cups_add_pdf_printer --no-default -o PageSize=Letter
[[ $(lpstat -d) == *"no system default"* ]] || fail "a default printer is set: $(lpstat -d)"
# The third pick: the machine has a queue of the same name with A4 paper, whose PPD libcups
# reads from the machine's own folder for a print service on a local socket, as Qt's dialog
# does; the page still goes on the paper of the queue it is sent to.
machine_ppd=/etc/cups/ppd/$QUEUE.ppd
[[ ! -e $machine_ppd ]] || fail "$machine_ppd is there already"
mkdir -p /etc/cups/ppd
at_exit rm -f "$machine_ppd"
for pick in "$QUEUE|$LETTER|na_letter_8.5x11in" "Other|$A4|iso_a4_210x297mm" \
    "$QUEUE|$LETTER|na_letter_8.5x11in|the machine's A4 PPD of that name"; do
    IFS='|' read -r queue size media beside <<<"$pick"
    if [[ -n $beside ]]; then
        cp /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd "$machine_ppd"
        grep -q '^\*DefaultPageSize: A4' "$machine_ppd" || fail "the machine's PPD is not A4"
    fi
    start_app
    before=$(cups_documents | wc -l)
    press alt+p
    wait_until 10 print_dialog || fail "no default printer: Alt+P opened no print dialog"
    xdotool windowfocus --sync "$DIALOG"
    xdotool key --clearmodifiers alt+n
    xdotool type --delay 20 "$queue"
    xdotool key --clearmodifiers Return
    wait_until 3 dialog_gone || fail "the print dialog did not print"
    wait_until 20 _sent "$before" || fail "the dialog's $queue: nothing was sent"
    document=$(newest_document)
    got=$(points "$document")
    [[ $got == "$size" ]] || fail "the dialog's $queue: the page sent is $got pt, want $size"
    got=$(job_media "$document")
    [[ $got == "$media" ]] || fail "the dialog's $queue: the job asked for media \"$got\", want \"$media\""
    press alt+x
    expect_exit "Alt+X" 1500
    ok "the queue $queue picked in the print dialog${beside:+, beside $beside}: its own paper ($size pt, $media)"
done
rm -f "$machine_ppd"

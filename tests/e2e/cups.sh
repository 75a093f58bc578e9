# A real print service of the test's own, sourced after lib.sh (needs at_exit, stop_pid and
# wait_until from there). Root is needed: the PDF printer's back end runs as root; without it
# cups_start skips the test (exit status 77).
#
#   cups_start            starts a scheduler (cupsd) of its own, on a socket of its own, and
#                         points CUPS_SERVER at it (the program and lpstat then talk to it only)
#   cups_add_pdf_printer [--no-default] [lpadmin options...]
#                         adds the queue $QUEUE (printer-driver-cups-pdf) and makes it the default
#                         unless told not to; its files land in $CUPS_OUT. The options set its
#                         defaults, e.g. -o PageSize=Letter
#   cups_add_queue NAME   adds a generic PostScript queue that prints into nothing
#   cups_remove_printer   deletes the queue $QUEUE again
#   cups_stop             stops the scheduler: CUPS_SERVER then leads nowhere
#   cups_documents        the documents the scheduler was sent, one file each (it keeps them)
#   silent_service_start  a print service of the test's own that takes connections and never
#                         answers, on 127.0.0.1; points CUPS_SERVER at it (needs no root);
#                         silent_connections counts the connections it took
#   cups_proxy_start stall BYTES | hold N
#                         a go-between on 127.0.0.1 in front of the scheduler, which CUPS_SERVER
#                         then names: "stall" stops reading from a connection once it has
#                         passed BYTES of what the program sends (the link stalls mid-upload);
#                         "hold" keeps the N-th connection waiting until proxy_release
#   check_printed_picture what pdf entry
#                         the PDF is one page with the window's picture for that list entry
#
# Everything the scheduler keeps (configuration, spool, logs, the queue) lives in a scratch
# folder, so a cupsd that the machine already runs, its queues and its settings are never
# touched and never seen. The one file outside it is the PDF back end's configuration for this
# queue, /etc/cups/cups-pdf-<instance>.conf (the back end reads no other folder); it is written
# new for each run and removed at exit, and files left by an earlier run that was killed are
# removed at the next start.

# The test's PDF queue, named so that it cannot meet a queue of the machine's own: cups-pdf
# sets up "PDF" on many desktops, and libcups takes a local scheduler's PPD by the queue's name
# from the machine's own configuration folder (/etc/cups/ppd), whichever scheduler answers.
QUEUE=orvex-test-pdf

CUPS_PID=
CUPS_DIR=
CUPS_OUT=
CUPS_INSTANCE=
CUPS_PDF_CONF=

_cups_answers() { lpstat -r 2>/dev/null | grep -q 'is running'; }

SILENT_PID=
_silent_listening() { [[ -s $WORK/silent.port ]]; }
silent_service_start() {
    command -v python3 >/dev/null || fail "python3 is missing (tools/deps.sh installs it)"
    # It accepts every connection and keeps it open, reading nothing and writing nothing.
    # It counts them in silent.connections.
    python3 -c '
import os, socket, sys
def put(name, text):
    with open(name + ".tmp", "w") as f:
        f.write(text)
    os.rename(name + ".tmp", name)
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(64)
put(sys.argv[2], "0")
put(sys.argv[1], str(s.getsockname()[1]))
held = []
while True:
    held.append(s.accept()[0])
    put(sys.argv[2], str(len(held)))
' "$WORK/silent.port" "$WORK/silent.connections" 2>"$WORK/silent.log" &
    SILENT_PID=$!
    at_exit stop_pid "$SILENT_PID"
    wait_until 10 _silent_listening || fail "the silent print service did not start: $(cat "$WORK/silent.log")"
    export CUPS_SERVER=127.0.0.1:$(cat "$WORK/silent.port")
    unset PRINTER LPDEST
}
silent_connections() { cat "$WORK/silent.connections"; } # how many it took so far
_silent_connected() { (($(silent_connections) > $1)); } # more than that many

PROXY_PID=
_proxy_listening() { [[ -s $WORK/proxy.port ]]; }
cups_proxy_start() { # stall BYTES | hold N
    python3 -c '
import os, socket, sys, threading
mode, amount, target, port_file, release, count_file = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6]
def pump(src, dst, limit):
    passed = 0
    while True:
        if limit is not None and passed >= limit:
            threading.Event().wait()  # stop reading, keep the connection open
        data = src.recv(4096 if limit is None else min(4096, limit - passed))
        if not data:
            dst.shutdown(socket.SHUT_WR)
            return
        dst.sendall(data)
        passed += len(data)
def serve(client, number):
    if mode == "hold" and number == amount:
        while not os.path.exists(release):
            threading.Event().wait(0.05)
    server = socket.socket(socket.AF_UNIX)
    server.connect(target)
    limit = amount if mode == "stall" else None
    threading.Thread(target=pump, args=(client, server, limit), daemon=True).start()
    pump(server, client, None)
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(16)
with open(port_file + ".tmp", "w") as f:
    f.write(str(s.getsockname()[1]))
os.rename(port_file + ".tmp", port_file)
n = 0
while True:
    c = s.accept()[0]
    n += 1
    with open(count_file + ".tmp", "w") as f:
        f.write(str(n))
    os.rename(count_file + ".tmp", count_file)
    threading.Thread(target=serve, args=(c, n), daemon=True).start()
' "$1" "$2" "$CUPS_DIR/cups.sock" "$WORK/proxy.port" "$WORK/proxy.release" "$WORK/proxy.connections" 2>"$WORK/proxy.log" &
    PROXY_PID=$!
    at_exit stop_pid "$PROXY_PID"
    wait_until 10 _proxy_listening || fail "the go-between did not start: $(cat "$WORK/proxy.log")"
    export CUPS_SERVER=127.0.0.1:$(cat "$WORK/proxy.port")
}
proxy_release() { touch "$WORK/proxy.release"; }
# lpstat and lpadmin past the go-between, straight to the scheduler.
direct() { CUPS_SERVER=$CUPS_DIR/cups.sock "$@"; }

cups_start() {
    if [[ $(id -u) != 0 ]]; then
        echo "SKIP: printing through a print service needs root (the PDF printer's back end runs as root)"
        exit 77 # a skipped test to ctest
    fi
    export PATH=/usr/sbin:/sbin:$PATH # cupsd and lpadmin live there
    local need
    for need in cupsd lpadmin lpstat /usr/lib/cups/backend/cups-pdf pdfinfo pdftoppm; do
        command -v "$need" >/dev/null || fail "$need is missing (tools/deps.sh installs it)"
    done
    # The filters run as the user lp, so they must be able to reach the spool folder.
    CUPS_DIR=$(mktemp -d /tmp/orvex-cups.XXXXXX)
    chmod 755 "$CUPS_DIR"
    at_exit rm -rf "$CUPS_DIR"
    mkdir -p "$CUPS_DIR"/{etc,log,spool/tmp,cache,state,out}
    CUPS_OUT=$CUPS_DIR/out
    cat >"$CUPS_DIR/etc/cupsd.conf" <<EOF
Listen $CUPS_DIR/cups.sock
LogLevel warn
MaxLogSize 0
Browsing No
WebInterface No
# Every document a job brings is kept, for the tests to look at what was sent.
PreserveJobFiles Yes
# And each job's attributes written to its control file at once.
DirtyCleanInterval 0
DefaultPolicy open
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy open>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
# A queue under this policy refuses every job: it is for no user the test can be.
<Policy refuse>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit Create-Job Print-Job Print-URI Validate-Job>
    Require user nobody
  </Limit>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    cat >"$CUPS_DIR/etc/cups-files.conf" <<EOF
ServerRoot $CUPS_DIR/etc
RequestRoot $CUPS_DIR/spool
TempDir $CUPS_DIR/spool/tmp
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
ErrorLog $CUPS_DIR/log/error_log
AccessLog $CUPS_DIR/log/access_log
PageLog $CUPS_DIR/log/page_log
# The list of queues for other programs: here, not the machine's /run/cups/printcap.
Printcap $CUPS_DIR/printcap
FileDevice Yes
User lp
Group lp
SystemGroup root
EOF
    /usr/sbin/cupsd -f -c "$CUPS_DIR/etc/cupsd.conf" -s "$CUPS_DIR/etc/cups-files.conf" \
        >"$CUPS_DIR/log/cupsd.out" 2>&1 &
    CUPS_PID=$!
    at_exit cups_stop
    export CUPS_SERVER=$CUPS_DIR/cups.sock
    unset PRINTER LPDEST
    wait_until 15 _cups_answers ||
        fail "the print service did not start: $(cat "$CUPS_DIR"/log/cupsd.out "$CUPS_DIR"/log/error_log 2>/dev/null)"
}

cups_add_pdf_printer() {
    local default=1
    if [[ ${1:-} == --no-default ]]; then
        default=
        shift
    fi
    # The back end's settings for this queue only: cups-pdf:/NAME reads cups-pdf-NAME.conf.
    local stale pid
    for stale in /etc/cups/cups-pdf-orvexe2e*.conf; do
        [[ -e $stale ]] || continue
        pid=${stale##*orvexe2e}
        pid=${pid%.conf}
        kill -0 "$pid" 2>/dev/null || rm -f "$stale"
    done
    CUPS_INSTANCE=orvexe2e$$
    CUPS_PDF_CONF=/etc/cups/cups-pdf-$CUPS_INSTANCE.conf
    at_exit rm -f "$CUPS_PDF_CONF"
    printf 'Out %s\nLog %s\nSpool %s\n' "$CUPS_OUT" "$CUPS_DIR/log" "$CUPS_DIR/pdfspool" >"$CUPS_PDF_CONF"
    lpadmin -p "$QUEUE" -v "cups-pdf:/$CUPS_INSTANCE" -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd -E "$@" 2>"$CUPS_DIR/log/lpadmin" ||
        fail "could not add the PDF printer: $(cat "$CUPS_DIR/log/lpadmin")"
    [[ -n $default ]] || return 0
    lpadmin -d "$QUEUE" || fail "could not make $QUEUE the default printer"
    [[ $(lpstat -d) == *": $QUEUE" ]] || fail "$QUEUE is not the default printer: $(lpstat -d)"
}

cups_add_queue() { # name
    lpadmin -p "$1" -v file:///dev/null -m drv:///sample.drv/generic.ppd -E 2>"$CUPS_DIR/log/lpadmin" ||
        fail "could not add the queue $1: $(cat "$CUPS_DIR/log/lpadmin")"
}

cups_remove_printer() {
    lpadmin -x "$QUEUE" || fail "could not delete the PDF printer"
    [[ -z $(lpstat -e 2>/dev/null) ]] || fail "printers are left: $(lpstat -e)"
}

cups_stop() {
    [[ -n $CUPS_PID ]] || return 0
    stop_pid "$CUPS_PID"
    CUPS_PID=
}

cups_queue() { lpstat -o 2>/dev/null || true; } # the jobs waiting or printing, one a line

cups_documents() { ls "$CUPS_DIR"/spool/d*-* 2>/dev/null || true; }

newest_pdf() { # the newest PDF in the output folder, or nothing
    ls -t "$CUPS_OUT"/*.pdf 2>/dev/null | head -n 1
}

page_size() { pdfinfo "$1" | sed -n 's/^Page size: *//p'; } # pdf -> "612 x 792 pts (letter)"

# The printed page, looked at as pixels: PRINT_DPI page pixels to the inch, PRINT_SCALE to a
# window pixel. check_printed_picture sets PICTURE_X and PICTURE_Y, the picture's top-left
# corner on the page image.
PRINT_DPI=192
PRINT_SCALE=$((PRINT_DPI / 96))
PICTURE_X=
PICTURE_Y=
check_printed_picture() { # what pdf entry
    local what=$1 pdf=$2 entry=$3 pages page
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
    [[ $pages == 1 ]] || fail "$what: the PDF has $pages pages, not one"
    page=$WORK/$(basename "${pdf%.pdf}")-$entry
    pdftoppm -r "$PRINT_DPI" -png -singlefile "$pdf" "$page"
    page=$page.png
    local scale=$PRINT_SCALE pw ph
    read -r pw ph <<<"$(/usr/bin/identify -format '%w %h' "$page")"
    # Everything drawn: the picture, whose pale mint ground covers it all, on white paper.
    local w h ox oy
    read -r w h ox oy <<<"$(/usr/bin/convert "$page" -fuzz 2% -trim -format '%w %h %X %Y' info: | tr -d +)"
    ((w > 1 && h > 1)) || fail "$what: no picture on the page"
    # At its own size (the window's 530 x 459 pixels, 96 to the inch), across the middle of the
    # page (where the printer's margins are even), at the top of what it can print on.
    local want_w=$((530 * scale)) want_h=$((459 * scale)) off_centre=$((ox - (pw - ox - w)))
    ((w >= want_w - 2 && w <= want_w + 2 && h >= want_h - 2 && h <= want_h + 2)) ||
        fail "$what: the picture is $w x $h page pixels, want $want_w x $want_h (window pixels x $PRINT_DPI/96)"
    ((off_centre >= -3 && off_centre <= 3)) ||
        fail "$what: the picture lies at $ox of a page $pw pixels wide, not centred across it"
    ((oy < PRINT_DPI / 2)) || fail "$what: the picture's top is $oy page pixels down, not at the top"
    PICTURE_X=$ox PICTURE_Y=$oy
    # Every pin mark in the colour of this entry's setting (the PDF's colours may round a little).
    local wrong
    wrong=$(pin_mismatches "$page" "${ENTRY_SETTING[$entry]}" "$ox" "$oy" "$scale" 6)
    [[ -z $wrong ]] || fail "$what: on the page, the pin marks do not show setting ${ENTRY_SETTING[$entry]} (entry $entry):
$wrong"
    # And the rest is the window's picture: the board's mint ground, the legend's dark sample,
    # the list's text.
    local mint legend
    read -r mint legend <<<"$(pixels "$page" "$((ox + 150 * scale)) $((oy + 140 * scale))" \
        "$((ox + (360 + 67) * scale / 15)) $((oy + (6120 + 67) * scale / 15))" | tr '\n' ' ')"
    colour_near "$mint" f0f9f2 6 || fail "$what: the board's ground is #$mint on the page, want #f0f9f2"
    colour_near "$legend" 404040 6 || fail "$what: the legend's closed sample is #$legend on the page, want #404040"
    local text
    text=$(/usr/bin/convert "$page" -crop "$((300 * scale))x$((21 * scale))+$((ox + 72 * scale))+$((oy + 9 * scale))" +repage txt:- |
        awk -F'[,: ()]+' 'NR > 1 && $3 - $5 > 40 && $4 - $5 > 40 { n++ } END { print n + 0 }')
    ((text > 80)) || fail "$what: the list on the page shows no text"
    echo "   ($what: one page of $(page_size "$pdf"), the picture at ($ox,$oy), $w x $h page pixels at $PRINT_DPI dpi)"
}

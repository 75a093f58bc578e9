#!/usr/bin/env bash
# What a print service says is data, and a hand-over that does not finish is told, through a
# real print service:
# - a reason for refusing jobs that holds markup, with an image whose source is a named pipe
#   nobody writes, and a printer whose name holds markup (entities: CUPS itself cannot print
#   to a name holding "<"): the message appears, word for word as given, and the window and
#   the message still answer (rendered as rich text, the pipe would freeze the window);
# - a printer with a 127-character name: the message fits on the screen;
# - a paused printer whose state message holds markup: the same, for the page that waits;
# - the link stalls in the middle of the upload (a go-between stops reading after 20 KB): the
#   user is told that the page did not reach the printer within the patience, and no job is
#   left waiting in the queue;
# - the printer is deleted between the lookup and the job: the message says it is gone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/cups.sh"
PROG=$1

cups_start
start_x
start_screen_reader_bus
SCREEN_W=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1]}')

new_default() { # name [reason]: a queue of that name, the default; rejecting jobs with the reason
    local queue
    for queue in $(direct lpstat -e 2>/dev/null); do direct lpadmin -x "$queue"; done
    direct lpadmin -p "$1" -v file:///dev/null -m drv:///sample.drv/generic.ppd -E 2>/dev/null ||
        fail "could not add the queue $1"
    direct lpadmin -d "$1"
    if [[ -n ${2:-} ]]; then direct cupsreject -r "$2" "$1"; fi
}

message_answers() { # what words...: the message is shown, says the words, fits the screen, and
    # Enter dismisses it
    local what=$1 x y w h
    wait_until 15 print_message || fail "$what: Print showed no message"
    says "$@"
    read -r x y w h <<<"$(geometry "$MSG")"
    ((x >= 0 && x + w <= SCREEN_W)) ||
        fail "$what: the message runs past the screen: x $x, width $w on a screen $SCREEN_W wide"
    xdotool windowfocus --sync "$MSG"
    xdotool key --clearmodifiers Return
    wait_until 3 message_gone || fail "$what: Enter did not dismiss the message; the window hangs"
    echo "   ($what: a message $w pixels wide, at x $x)"
}

window_answers() { # what: the window still follows the keyboard, and Alt+X ends it
    press Up
    expect_entry "$1: Up after the message" 29
    press alt+x
    expect_exit "$1: Alt+X" 1500
}

mkfifo "$WORK/pipe"
long=$(printf 'P%.0s' $(seq 127))
# what | queue | reason | what the message says, word for word
cases=(
    "a reason holding markup and an image from a pipe|$QUEUE|<b>Toner</b> <a href=file:///etc/passwd>x</a> <img src=$WORK/pipe>|The printer \"$QUEUE\" is not accepting jobs. The print service says: \"<b>Toner</b> <a href=file:///etc/passwd>x</a> <img src=$WORK/pipe>\"."
    "a printer whose name holds markup|&lt;b&gt;PDF&amp;|<h1>Out of paper</h1>|The printer \"&lt;b&gt;PDF&amp;\" is not accepting jobs. The print service says: \"<h1>Out of paper</h1>\"."
    "a printer with a 127-character name|$long|$long|is not accepting jobs."
)
for case in "${cases[@]}"; do
    IFS='|' read -r what queue reason words <<<"$case"
    new_default "$queue" "$reason"
    start_app QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    press End
    expect_entry "$what: End" 30
    press alt+p
    message_answers "$what" "$words"
    window_answers "$what"
    ok "$what: the message shows and answers, and so does the window"
done

# A paused printer whose state message holds markup: the page waits in its queue, and the
# message repeats the administrator's words as they are, tags and all.
new_default "$QUEUE"
reason='<b>Jammed</b> & <i>tray 2</i> <img src='"$WORK"'/pipe>'
direct cupsdisable -r "$reason" "$QUEUE"
start_app QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
press End
expect_entry "paused with markup: End" 30
press alt+p
message_answers "paused with markup" "The printer \"$QUEUE\" is paused. The page waits in its queue" \
    "The print service says: \"$reason\"."
window_answers "paused with markup"
direct cupsenable "$QUEUE"
ok "a paused printer's words holding markup: shown as they are, and the window answers"

# The link stalls mid-upload: the job is created, then the document stops going through.
new_default "$QUEUE"
cups_proxy_start stall 20000
start_app QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
press End
expect_entry "stall: End" 30
pressed=$(now_ms)
press alt+p
wait_until 20 print_message || fail "stall: nothing was said within 20 s of Print"
took=$(($(now_ms) - pressed))
says "stall" "The page did not reach the printer \"$QUEUE\"" "Nothing was printed."
_no_jobs() { [[ -z $(direct lpstat -o 2>/dev/null) ]]; }
wait_until 5 _no_jobs || fail "stall: a job is left in the queue: $(direct lpstat -o)"
xdotool windowfocus --sync "$MSG"
xdotool key --clearmodifiers Return
wait_until 3 message_gone || fail "stall: Enter did not dismiss the message"
window_answers "stall"
ok "an upload that stalls is told $took ms after Print, and its job is cancelled"

# The printer is deleted between the lookup and the job: the go-between holds the program's
# second connection (the hand-over) until the queue is gone.
stop_pid "$PROXY_PID"
rm -f "$WORK"/proxy.*
cups_proxy_start hold 2
start_app QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
press alt+p
_second() { [[ $(cat "$WORK/proxy.connections" 2>/dev/null) -ge 2 ]]; }
wait_until 10 _second || fail "vanished: the program did not come back for the hand-over"
direct lpadmin -x "$QUEUE"
proxy_release
message_answers "vanished" "The printer \"$QUEUE\" is no longer there" "Nothing was printed."
ok "a printer deleted after Print is said to be gone"

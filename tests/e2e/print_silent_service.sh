#!/usr/bin/env bash
# A print service that takes the connection and then never answers (a socket of the test's own
# on 127.0.0.1; libcups would wait a minute for each answer). After Alt+P the window still
# follows a new choice within 2 s of the press; ten more quick clicks on Print meanwhile do
# nothing (no second connection, no message); and Alt+X, Esc or the close box ends the program
# within 1.5 s, with status 0, though the print service still holds the job's first request: the
# request stops waiting and the program ends the normal way.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/cups.sh"
PROG=$1

[[ -x ${XCLOSE:-} ]] || fail "xclose not built: ${XCLOSE:-}"
silent_service_start
start_x

for ending in alt+x Escape "close box"; do
    start_app
    xdotool windowfocus --sync "$WID"
    expect_entry "at start" "$FIRST_ENTRY"
    connections=$(silent_connections)
    pressed=$(now_ms)
    press alt+p
    wait_until 2 _silent_connected "$connections" || fail "$ending: Print did not ask the print service"
    # The window answers the keyboard and redraws while the print service keeps it waiting.
    press End
    expect_entry "$ending: End, while the print service is silent" 30
    took=$(($(now_ms) - pressed))
    ((took <= 2000)) || fail "$ending: the new choice showed $took ms after Print, not within 2 s"
    echo "   ($ending: the new choice shown $took ms after Print)"
    if [[ $ending == alt+x ]]; then
        press_print clicks
        press shift+Tab # the list has the focus again, after the click on Print
        press Home
        expect_entry "$ending: Home, after ten clicks on Print" 0
        (($(silent_connections) == connections + 1)) ||
            fail "ten clicks on Print while the first job waits asked the print service again"
        [[ -z $(window_named 'ORVEX - Print') ]] || fail "ten clicks on Print showed a message"
        [[ -z $(window_named Print) ]] || fail "ten clicks on Print opened the print dialog"
    fi
    case $ending in
    "close box") "$XCLOSE" "$WID" ;;
    *) press "$ending" ;;
    esac
    expect_exit "$ending, while the print service is silent" 1500
    ok "$ending ends the program at once while the print service is silent; the window answered meanwhile"
done

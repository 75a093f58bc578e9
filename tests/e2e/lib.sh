# Helpers for driving the real program under Xvfb with xdotool, and the board's own tables
# (pin marks, jumper settings, the processor list) that the checks take places and colours from.
# Source it from a bash script running with `set -euo pipefail`; the program is $PROG.

WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvex-e2e.XXXXXX")
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd) # these scripts' folder
XVFB_PID=
APP_PID=
WID=
# With no print service the program has no printer. Tests that print start their own
# service (cups.sh), which points this at it; nothing here ever reaches the machine's CUPS.
export CUPS_SERVER=$WORK/no-print-service.sock

# ---------------------------------------------------------------------------------------------
# Clean-up: commands registered with at_exit run in reverse order, whatever ends the script.
_at_exit=()
at_exit() { _at_exit+=("$*"); }
_cleanup() {
    local rc=$? i
    set +e
    trap - EXIT HUP INT TERM
    for ((i = ${#_at_exit[@]} - 1; i >= 0; i--)); do eval "${_at_exit[i]}"; done
    if [[ -n ${KEEP_SHOTS:-} ]]; then
        mkdir -p "$KEEP_SHOTS"
        local f
        for f in "$WORK"/*.xwd "$WORK"/*.png; do
            [[ -e $f ]] || continue
            /usr/bin/convert "$f" "$KEEP_SHOTS/$(basename "${f%.*}").png" 2>/dev/null
        done
    fi
    rm -rf "$WORK"
    exit "$rc"
}
trap _cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $WORK/app.log ]]; then
        echo "--- the program's output (last lines):" >&2
        tail -n 20 "$WORK/app.log" >&2
    fi
    exit 1
}
ok() { echo "ok: $*"; }

# Milliseconds since the epoch (bash's own clock: no process per call).
now_ms() { local t=${EPOCHREALTIME//[.,]/}; echo $((t / 1000)); }

wait_until() { # seconds command...: true as soon as the command succeeds (polled every 50 ms)
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    while :; do
        "$@" && return 0
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
}

stop_pid() { # pid: ends a process this script started (one of its running jobs), politely first
    local pid=$1 i
    [[ -n $pid ]] || return 0
    # Only a job of this shell that is still running: never a number that may have been reused.
    if jobs -rp | grep -qx "$pid"; then
        kill "$pid" 2>/dev/null || true
        for i in $(seq 60); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
    fi
    wait "$pid" 2>/dev/null || true
}

# ---------------------------------------------------------------------------------------------
# X server and the program.

_display_ready() { [[ -s $WORK/display ]]; }

start_x() { # [WIDTHxHEIGHT]: an Xvfb of its own on a free display (the server picks the number)
    # The screen is 1280 x 1024 unless a size is given.
    # -noreset: the server would otherwise reset whenever its last client leaves, and a
    # program started at that moment could not connect.
    export XDG_RUNTIME_DIR=$WORK/xdg
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset XAUTHORITY
    : >"$WORK/display"
    Xvfb -displayfd 9 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 9>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    at_exit stop_pid "$XVFB_PID"
    wait_until 15 _display_ready || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(tr -d '[:space:]' <"$WORK/display")"
    # The pointer waits in a corner, off the window, until a test moves it.
    xdotool mousemove 0 0
}

screen_size() { # -> "width height" of the X server's screen
    xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}

WM_PID=
WM_NAME=
# A live window manager names its check window on the root, and that window names itself.
_wm_running() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
    [[ -n $check ]] &&
        xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $check\$"
}
# Some client holds the root's redirection: a window manager runs, whether or not it speaks the
# EWMH (twm does not).
_wm_managing() { "$XWM" managed && { [[ $WM_NAME == twm ]] || _wm_running; }; }

start_session_bus() { # a D-Bus session bus of its own, as a desktop session has (once)
    [[ -z ${ORVEX_E2E_BUS:-} ]] || return 0
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$WORK/bus" 4>"$WORK/bus.pid" \
        2>>"$WORK/bus.log"
    at_exit kill "$(cat "$WORK/bus.pid")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus")
    export DBUS_SESSION_BUS_ADDRESS
    ORVEX_E2E_BUS=1
}

# The window managers start_wm knows, as Debian installs them.
WINDOW_MANAGERS=(openbox xfwm4 kwin_x11 mutter fluxbox icewm i3 twm)

start_wm() { # [name]: a window manager on the X server (openbox unless named; see WINDOW_MANAGERS)
    [[ -x ${XWM:-} ]] || fail "start_wm: \$XWM must name the xwm program (tests/e2e/xwm.c)"
    WM_NAME=${1:-openbox}
    # Each with its stock settings, in folders of its own, so that it reads and writes nothing
    # of the user's; i3 and twm with a few lines of the test's own.
    local home=$WORK/wm
    mkdir -p "$home/config" "$home/cache" "$home/data"
    local -a cmd
    case $WM_NAME in
    openbox) cmd=(openbox --sm-disable) ;;
    # xfwm4, KWin and mutter read their settings over a session bus.
    xfwm4) start_session_bus; cmd=(xfwm4 --compositor=off --sm-client-disable) ;;
    kwin_x11) start_session_bus; cmd=(env QT_QPA_PLATFORM=xcb kwin_x11 --replace) ;;
    mutter) start_session_bus; cmd=(mutter --x11 --replace --sm-disable) ;;
    fluxbox) cmd=(fluxbox) ;;
    icewm) cmd=(icewm) ;;
    i3)
        # No bar and no keys: the window manager alone, with the stock rule that windows of a
        # fixed size float.
        printf '%s\n' 'font pango:DejaVu Sans 8' >"$home/i3.config"
        cmd=(i3 -c "$home/i3.config")
        ;;
    twm)
        # twm asks the user to place a window that gives no place of its own; here it picks one.
        # Its fonts are the X server's own "fixed", which needs no font package.
        printf '%s\n' RandomPlacement NoGrabServer 'TitleFont "fixed"' 'ResizeFont "fixed"' \
            'MenuFont "fixed"' 'IconFont "fixed"' 'IconManagerFont "fixed"' >"$home/twmrc"
        cmd=(twm -f "$home/twmrc")
        ;;
    *) fail "start_wm: no window manager called $WM_NAME (${WINDOW_MANAGERS[*]})" ;;
    esac
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data \
        "${cmd[@]}" >"$WORK/wm.log" 2>&1 &
    WM_PID=$!
    at_exit stop_pid "$WM_PID"
    wait_until 30 _wm_managing ||
        fail "the window manager $WM_NAME did not start: $(tail -n 20 "$WORK/wm.log")"
}

# window id -> "left right top bottom" of its frame as the window manager publishes them, or nothing
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,
}

# window id -> the top-level window that holds it: the frame a window manager put round it, or
# the window itself when it has none
frame_window() {
    local w=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    while parent=$(xwininfo -children -id "$w" | awk '/Parent window id:/ {print $4}') &&
        [[ -n $parent && $parent != "$root" ]]; do
        w=$parent
    done
    echo "$w"
}

# window id -> "x y width height" of the frame as the user sees it round the window: the extents
# the window manager publishes, or else the top-level window holding it, border included
frame_box() {
    local x y w h l r t b
    read -r x y w h <<<"$(geometry "$1")"
    if read -r l r t b <<<"$(frame_extents "$1")" && [[ -n $b ]]; then
        echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
    else
        # xwininfo gives the outer corner's place, and the size inside the border.
        xwininfo -id "$(frame_window "$1")" | awk '/Absolute upper-left X:/ {x=$4}
            /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
            /Border width:/ {bw=$3} END {print x, y, w + 2 * bw, h + 2 * bw}'
    fi
}

main_window() { xdotool search --onlyvisible --name '^ORVEX$' 2>/dev/null | head -n 1; }
_have_main_window() {
    WID=$(main_window)
    [[ -n $WID ]] && return 0
    alive "$APP_PID" || { local rc=0; wait "$APP_PID" || rc=$?; APP_PID=
        fail "the program ended at start, with status $rc, before showing its window"; }
    return 1
}

start_app() { # [VAR=value...]: starts the program; sets APP_PID and WID (its window)
    env -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
        QT_QPA_PLATFORM=xcb "$@" "$PROG" >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    at_exit stop_pid "$APP_PID"
    wait_until 20 _have_main_window || fail "no window titled ORVEX appeared"
}

alive() { kill -0 "$1" 2>/dev/null; }

expect_exit() { # what max_ms [status]: the program ends with that status (0 unless given)
    local what=$1 max=$2 want=${3:-0} start rc=0
    start=$(now_ms)
    while alive "$APP_PID"; do
        (($(now_ms) - start <= max + 4000)) || fail "$what: the program is still running"
        sleep 0.02
    done
    local took=$(($(now_ms) - start))
    wait "$APP_PID" || rc=$?
    ((rc == want)) || fail "$what: the program ended with status $rc, not $want"
    ((took <= max)) || fail "$what: the program took $took ms to end (at most $max ms)"
    APP_PID=
    echo "   ($what: ended after $took ms)"
}

expect_signalled() { # what signal max_ms: the program ends, killed by that signal
    expect_exit "$1" "$3" $((128 + $(kill -l "$2")))
}

press() { # keys...: to the program's window, which gets the keyboard focus first
    xdotool windowfocus --sync "$WID"
    xdotool key --clearmodifiers "$@"
}

pointer_to() { # x y in the window's pixels
    xdotool mousemove --window "$WID" "$1" "$2"
}

click_at() { # x y in the window's pixels
    xdotool mousemove --window "$WID" "$1" "$2" click 1
}

window_named() { # exact title: the visible window's id, or nothing
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

geometry() { # window id -> "x y width height" on the screen
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
                             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Visible top-level windows of any kind (the root window left out).
visible_windows() {
    local root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    local w
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
        if ((w != root)); then echo "$w"; fi
    done
    return 0
}

# The print-failure message: `print_message` sets MSG to its window while it is shown.
print_message() { MSG=$(window_named 'ORVEX - Print'); [[ -n $MSG ]]; }
message_gone() { [[ -z $(window_named 'ORVEX - Print') ]]; }
# The standard print dialog, which Print opens where there is no usable default printer:
# `print_dialog` sets DIALOG to its window while it is shown.
print_dialog() { DIALOG=$(window_named Print); [[ -n $DIALOG ]]; }
dialog_gone() { [[ -z $(window_named Print) ]]; }

# A screen reader's bus, to read the program's words as a user hears them (start the program
# with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
start_screen_reader_bus() {
    start_session_bus
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
    at_exit stop_pid $!
}
# The program's words as the accessibility tree holds them: the message's text is its label's
# name (which may run over several lines).
message_words() { /usr/bin/python3 "$E2E_DIR/a11y_tree.py" orvex 2>&1; }
says() { # what words...: the message holds each of the words
    local what=$1 words phrase
    shift
    words=$(message_words)
    for phrase in "$@"; do
        grep -qF -- "$phrase" <<<"$words" ||
            fail "$what: the message does not say \"$phrase\"; it reads:
$(grep -i -A2 'print' <<<"$words" | head -n 30)"
    done
    echo "   ($what: the message reads: $(grep -F -A1 -- "$1" <<<"$words" | sed 's/^[0-9]*|[a-z ]*|//; s/|$//' | tr '\n' ' '))"
}

press_print() { # alt+p | clicks: Print by its access key, or ten quick clicks on the button
    if [[ $1 == clicks ]]; then
        click_at $(cx 6240 735) $(cy 60 495) # cmdprint's box in twips
        xdotool click --repeat 9 --delay 1 1
    else
        press alt+p
    fi
}

expect_print_dialog_cancelled() { # what entry: after Print with no printer
    # The print dialog opens, and no message; Esc cancels it, which prints nothing and says
    # nothing; the program goes on with the same choice and still answers.
    local what=$1 entry=$2
    wait_until 10 print_dialog || fail "$what: no print dialog appeared"
    [[ -z $(window_named 'ORVEX - Print') ]] || fail "$what: a message was shown"
    alive "$APP_PID" || fail "$what: the program ended"
    xdotool windowfocus --sync "$DIALOG"
    xdotool key --clearmodifiers Escape
    wait_until 3 dialog_gone || fail "$what: Esc did not cancel the print dialog"
    alive "$APP_PID" || fail "$what: cancelling the print dialog ended the program"
    [[ -z $(window_named 'ORVEX - Print') ]] || fail "$what: a message was shown after Cancel"
    expect_entry "$what, after the print dialog" "$entry"
}

# The opened processor list, a window of its own: `list_popup` sets POPUP while one is shown.
list_popup() { POPUP=$(visible_windows | grep -vx "$WID" | head -n 1); [[ -n $POPUP ]]; }
no_popup() { [[ -z $(visible_windows | grep -vx "$WID") ]]; }

tooltip_windows() { # visible windows of type _NET_WM_WINDOW_TYPE_TOOLTIP
    local w
    for w in $(visible_windows); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && echo "$w"
    done
    return 0
}

# ---------------------------------------------------------------------------------------------
# Pixels.

SHOT_SEQ=0
shot() { # window id [name] -> path of a new screenshot with exact colours
    SHOT_SEQ=$((SHOT_SEQ + 1))
    local f
    f=$WORK/$(printf '%03d' "$SHOT_SEQ")-${2:-shot}.xwd
    xwd -silent -id "$1" >"$f"
    echo "$f"
}

pixels() { # image "x y"...: one rrggbb per point, in one pass over the image
    local img=$1 fmt= p
    shift
    for p in "$@"; do fmt+="%[hex:p{${p% *},${p#* }}] "; done
    /usr/bin/convert "$img" -format "$fmt" info: | tr 'A-F' 'a-f' | tr ' ' '\n' | cut -c1-6 | sed '/^$/d'
}

# WCAG 2 contrast, as awk functions for the scripts' own awk programs: ratio("rrggbb", "rrggbb").
WCAG_AWK='function lin(h,  v) { v = h / 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
    function hx(s,  i, n) { n = 0; for (i = 1; i <= 2; i++) n = n * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1; return n }
    function lum(c) { c = tolower(c); return 0.2126 * lin(hx(substr(c, 1, 2))) + 0.7152 * lin(hx(substr(c, 3, 2))) + 0.0722 * lin(hx(substr(c, 5, 2))) }
    function ratio(a, b,  x, y) { x = lum(a); y = lum(b); return x > y ? (x + 0.05) / (y + 0.05) : (y + 0.05) / (x + 0.05) }'

contrast() { # rrggbb rrggbb: their WCAG 2 contrast ratio, to two decimals
    awk -v a="$1" -v b="$2" "$WCAG_AWK"' BEGIN { printf "%.2f\n", ratio(a, b) }'
}

# Pixel centre of a box given in twips (left or top, and size); 15 twips make a pixel.
cx() { echo $(((${1} * 2 + ${2}) / 30)); }
cy() { cx "$@"; }

# ---------------------------------------------------------------------------------------------
# The board's chart, as the tests transcribed it once (tests/boardpoints.h), printed by the
# oracle_shell program whose path the test runner passes in $ORACLE:
#   PIN_MARKS      the 34 driven pin marks in the order of the settings rows: "name left top size"
#                  (twips; every mark is square)
#   FIXED_MARKS    the 7 marks no setting changes, with their one state: "name left top size C|O"
#   SETTING_ROWS   settings 1 to 29, one letter per pin mark of PIN_MARKS, C closed, O open
#   ENTRY_SETTING  the jumper setting of each of the list's 31 entries, top to bottom
#   FIRST_ENTRY    the entry selected at start
[[ -x ${ORACLE:-} ]] || { echo "FAIL: \$ORACLE must name the oracle_shell program" >&2; exit 1; }
eval "$("$ORACLE")"
GREY=808080   # a pin that takes a cap
WHITE=ffffff  # a bare pin

# Where the pin marks of a setting must show which colour:
# setting ox oy scale -> lines "name x y rrggbb", x and y in the image's pixels, for a picture of
# the window drawn at `scale` image pixels per window pixel with its top-left corner at (ox, oy).
pin_expectations() {
    local setting=$1 ox=${2:-0} oy=${3:-0} scale=${4:-1}
    local row=${SETTING_ROWS[$setting]// /} i
    [[ ${#row} -eq 34 ]] || fail "no jumper setting $setting"
    {
        for i in "${!PIN_MARKS[@]}"; do echo "${PIN_MARKS[i]} ${row:i:1}"; done
        printf '%s\n' "${FIXED_MARKS[@]}"
    } | awk -v ox="$ox" -v oy="$oy" -v s="$scale" -v grey=$GREY -v white=$WHITE '{
        x = ox + int(($2 + $4 / 2) / 15 * s); y = oy + int(($3 + $4 / 2) / 15 * s)
        print $1, x, y, ($5 == "C" ? grey : white) }'
}

colour_near() { # rrggbb rrggbb tolerance: every channel within the tolerance
    local a=$1 b=$2 k d
    for k in 0 2 4; do
        d=$((16#${a:k:2} - 16#${b:k:2}))
        ((d <= $3 && -d <= $3)) || return 1
    done
}

# pin_mismatches image setting [ox oy scale tolerance]: one line per pin mark in a wrong colour,
# nothing when all 41 are right. (It runs inside $(...), where `fail` could not end the test:
# what it cannot check, it reports as a line too.)
pin_mismatches() {
    local img=$1 setting=$2 tol=${6:-0} name x y want got
    local -a exp points got_all
    mapfile -t exp < <(pin_expectations "$setting" "${3:-0}" "${4:-0}" "${5:-1}")
    if ((${#exp[@]} != 41)); then echo "no pin marks for setting $setting"; return 0; fi
    mapfile -t points < <(printf '%s\n' "${exp[@]}" | cut -d' ' -f2,3)
    mapfile -t got_all < <(pixels "$img" "${points[@]}")
    if ((${#got_all[@]} != 41)); then echo "cannot read the pin colours from $img"; return 0; fi
    local i
    for i in "${!exp[@]}"; do
        set -- ${exp[i]}
        name=$1 x=$2 y=$3 want=$4 got=${got_all[i]}
        colour_near "$got" "$want" "$tol" || echo "$name at ($x,$y) is #$got, want #$want"
    done
    return 0
}

settings_matching() { # image: every setting whose pin marks the window shows (one read)
    local -a points got
    mapfile -t points < <(pin_expectations 1 | cut -d' ' -f2,3)
    mapfile -t got < <(pixels "$1" "${points[@]}")
    ((${#got[@]} == 41)) || return 0 # nothing readable, nothing matches
    local shown= c s row fixed=
    for c in "${got[@]}"; do
        case $c in "$GREY") shown+=C ;; "$WHITE") shown+=O ;; *) shown+='?' ;; esac
    done
    for c in "${FIXED_MARKS[@]}"; do fixed+=${c##* }; done
    for s in "${!SETTING_ROWS[@]}"; do
        row=${SETTING_ROWS[s]// /}
        [[ $shown == "$row$fixed" ]] && echo "$s"
    done
    return 0
}

# The processor list's box (twips 1050, 120, 5070 x 345), less the drop-down arrow at its right.
LIST_TEXT_AREA="300x21+72+9" # width x height + left + top, window pixels

list_text_pixels() { # image: how many pixels of the list's olive text (red, green 128; blue 0) show
    /usr/bin/convert "$1" -crop "$LIST_TEXT_AREA" +repage txt:- |
        awk -F'[,: ()]+' 'NR > 1 && $3 - $5 > 40 && $4 - $5 > 40 { n++ } END { print n + 0 }'
}

LAST_SHOT=
_shows_setting() { # setting
    LAST_SHOT=$(shot "$WID" "setting$1")
    [[ -z $(pin_mismatches "$LAST_SHOT" "$1") ]]
}

expect_setting() { # what setting: the window shows it within 3 s (polled)
    wait_until 3 _shows_setting "$2" ||
        fail "$1: the pin marks do not show setting $2:
$(pin_mismatches "$LAST_SHOT" "$2")
(they match setting(s): $(settings_matching "$LAST_SHOT" | tr '\n' ' '))"
}

expect_entry() { # what entry: the window shows that list entry's jumpers, and the list is not blank
    expect_setting "$1 (entry $2)" "${ENTRY_SETTING[$2]}"
    local n
    n=$(list_text_pixels "$LAST_SHOT")
    ((n > 20)) || fail "$1: the list shows no text ($n text pixels)"
}

# ---------------------------------------------------------------------------------------------
# Wayland, and the program started with no platform chosen.

WESTON_PID=
start_wayland() { # a headless Wayland compositor of its own beside the X server (start_x first)
    [[ -n ${XDG_RUNTIME_DIR:-} && -d $XDG_RUNTIME_DIR ]] || fail "start_wayland: start_x first"
    local name=wayland-orvex
    weston --backend=headless-backend.so --socket="$name" --width=1280 --height=1024 \
        --use-pixman --idle-time=0 >"$WORK/weston.log" 2>&1 &
    WESTON_PID=$!
    at_exit stop_pid "$WESTON_PID"
    wait_until 15 test -S "$XDG_RUNTIME_DIR/$name" ||
        fail "weston did not start: $(tail -n 20 "$WORK/weston.log")"
    export WAYLAND_DISPLAY=$name
}

# launch_app [-u VAR] [VAR=value...] [-- argument...]: starts the program as start_app does,
# but with QT_QPA_PLATFORM unset (the program picks its platform itself, unless a VAR=value
# given here chooses one) and without waiting for a window; sets APP_PID.
launch_app() {
    local -a envs=() args=()
    while (($#)); do
        if [[ $1 == -- ]]; then shift; args=("$@"); break; fi
        envs+=("$1")
        shift
    done
    env -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
        -u QT_QPA_PLATFORM "${envs[@]}" "$PROG" "${args[@]}" >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    at_exit stop_pid "$APP_PID"
}

await_x_window() { # the program launched last shows its window on the X server; sets WID
    wait_until 20 _have_main_window || fail "no window titled ORVEX appeared on the X server"
}

log_mark() { stat -c %s "$WORK/app.log" 2>/dev/null || echo 0; } # the program's output so far
log_since() { tail -c +$(($1 + 1)) "$WORK/app.log"; }            # mark: its output since then

type_in() { # text: typed into the program's window, one key every 20 ms (quicker than the
    # 400 ms after which a list forgets what was typed), which gets the keyboard focus first
    xdotool windowfocus --sync "$WID"
    xdotool type --clearmodifiers --delay 20 -- "$1"
}

#!/usr/bin/env bash
# Under a real window manager, one of those people run (start_wm in lib.sh names them): the
# window opens with its frame - border and title bar included - centred on the screen, placed
# before it shows or, where the window manager tells or shows the frame only then, once right
# after; the window manager offers no resizing, no maximising and (where it can be told) no
# minimising; a maximise or full-screen request leaves the window at its size and place; and
# the window shows about as soon as a bare Qt window does under the same window manager.
# Under openbox also the keys, the close box and Alt+F4, Print with no printer (the print dialog)
# and the help tooltips work as they do with no window manager.
# Arguments after the program: the window manager (openbox unless given), the screen's size
# (1280x1024 unless given) and its scale (QT_SCALE_FACTOR, 1 unless given); on another size or
# scale only the placing is checked. On 640x480 the framed window is about as high as the
# screen, so centred it fits exactly, or just overhangs both edges.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
PROG=$1
WM=${2:-openbox}
size=${3:-1280x1024}
scale=${4:-1}
full=0
[[ $size == 1280x1024 && $scale == 1 ]] && full=1

# What the window manager decides whatever the window says (measured with plain windows of every
# kind): whether it tells the frame before a window shows (else the window is centred again once
# it shows), and whether it always offers to minimise an ordinary window.
answers=0 offers_minimise=0
case $WM in
openbox) answers=1 offers_minimise=1 ;;
xfwm4 | mutter | icewm) answers=1 ;;
kwin_x11) offers_minimise=1 ;;
fluxbox | i3 | twm) ;;
*) fail "no such window manager here: $WM" ;;
esac

start_x "$size"
read -r SW SH <<<"$(screen_size)"
start_wm "$WM"
echo "   ($WM on a ${SW}x$SH screen, scale $scale)"

# Every top-level window as the X server sees it created, moved and mapped (the window manager's
# frames are top-level windows).
xev -root -event substructure -event property >"$WORK/root-events.log" 2>&1 &
XEV_PID=$!
at_exit stop_pid "$XEV_PID"
# The server reports events in order: once a root property set now shows in the log, so does
# every window event before it. A new property name each time tells the marks apart.
MARK=0
_mark_seen() {
    xprop -root -f "_ORVEX_E2E_MARK$MARK" 8s -set "_ORVEX_E2E_MARK$MARK" x
    grep -qF "(_ORVEX_E2E_MARK$MARK)" "$WORK/root-events.log"
}
watch_up_to_now() {
    MARK=$((MARK + 1))
    wait_until 5 _mark_seen || fail "cannot watch the screen's windows"
}
watch_up_to_now

# Framed: the window manager has put the window into a frame of its own, and published the
# frame's size where it publishes one.
_framed() {
    [[ $(frame_window "$WID") != "$WID" ]] || return 1
    case $WM in i3 | twm) ;; *) [[ -n $(frame_extents "$WID") ]] ;; esac
}

# "where x y width height" for every move or resize of a top-level window and "map" when it
# shows, in order: window_events id
window_events() {
    awk -v id="$1" '
        /^[A-Za-z]+ event,/ { kind = $1; next }
        kind == "ConfigureNotify" && $0 ~ ("window " id ",") {
            match($0, /\(-?[0-9]+,-?[0-9]+\), width [0-9]+, height [0-9]+/)
            g = substr($0, RSTART + 1, RLENGTH - 1); gsub(/[(),]|width |height /, " ", g)
            print "where", g; kind = ""
        }
        kind == "MapNotify" && $0 ~ ("window " id ",") { print "map"; kind = "" }
    ' "$WORK/root-events.log" | tr -s ' '
}

# How far the frame lies from centred: sets FX FY FW FH (the frame), DX DY (its offset from
# centred); true when both are within a pixel.
_centred() {
    read -r FX FY FW FH <<<"$(frame_box "$WID")"
    [[ -n $FH ]] || return 1
    DX=$((FX - (SW - FW) / 2)) DY=$((FY - (SH - FH) / 2))
    ((DX >= -1 && DX <= 1 && DY >= -1 && DY <= 1))
}

# ---------------------------------------------------------------------------------------------
# Where the window opens.
start_app QT_SCALE_FACTOR="$scale"
wait_until 5 _framed || fail "the window manager did not frame the window"
# Centred before it shows, or right after where the window manager tells the frame only then.
wait_until 3 _centred ||
    fail "the ${FW}x$FH frame is at $FX,$FY on the ${SW}x$SH screen: $DX,$DY from centred"
read -r x y w h <<<"$(geometry "$WID")"
((w == 530 * scale && h == 459 * scale)) || fail "window is ${w}x$h, want 530x459 times $scale"
if ((FW <= SW && FH <= SH)); then
    ((FX >= 0 && FY >= 0 && FX + FW <= SW && FY + FH <= SH)) ||
        fail "the ${FW}x$FH frame at $FX,$FY does not lie wholly on the ${SW}x$SH screen, though it would fit"
fi
ok "the ${FW}x$FH frame (extents $(frame_extents "$WID" || true)) is at $FX,$FY on the ${SW}x$SH screen: $DX,$DY from centred"

# Placed when it was shown, or moved once right after; not moved since. The frame shows once it
# is mapped at its full size (KWin maps it tiny, then sizes it).
FRAME=$(frame_window "$WID")
read -r frame_x frame_y frame_w frame_h <<<"$(geometry "$FRAME")"
watch_up_to_now
mapfile -t events < <(window_events "$FRAME")
mapped=0 now= shown_at= last= places=()
for e in "${events[@]}"; do
    case $e in
    map) mapped=1 ;;
    where*) now=${e#where } ;;
    esac
    [[ $mapped == 1 && -n $now && ${now#* * } == "$frame_w $frame_h" ]] || continue
    place=${now% * *}
    if [[ -z $shown_at ]]; then
        shown_at=$place last=$place
    elif [[ $place != "$last" ]]; then
        places+=("$place") last=$place
    fi
done
[[ -n $shown_at ]] || fail "the frame was not seen shown: ${events[*]}"
if [[ $shown_at == "$frame_x $frame_y" && ${#places[@]} == 0 ]]; then
    ok "the frame showed where it is, and stayed there"
elif ((${#places[@]} == 1)) && [[ ${places[0]} == "$frame_x $frame_y" ]]; then
    ok "the frame showed at $shown_at and was centred once, right after"
    # A window manager that tells the frame before the window shows may answer late on a busy
    # machine; then too the window is centred once it shows.
    ((!answers)) || echo "   ($WM answered late: the window was centred after it showed)"
else
    fail "the frame showed at $shown_at, then went to: ${places[*]} (it is at $frame_x,$frame_y)"
fi
if ((!full)); then
    shot "$(xwininfo -root | awk '/Window id:/ {print $4}')" "$WM-$size-x$scale" >/dev/null
    press Escape
    expect_exit "Esc, on $size scaled by $scale" 1500
    exit 0
fi

# ---------------------------------------------------------------------------------------------
# What the window manager offers, and what the window tells it.
hints=$(xprop -id "$WID" WM_NORMAL_HINTS _MOTIF_WM_HINTS)
grep -q "minimum size: 530 by 459" <<<"$hints" && grep -q "maximum size: 530 by 459" <<<"$hints" ||
    fail "the window's size hints do not fix its size: $hints"
# Motif: functions move and close; decorations border, title and window menu (no resize handles,
# no minimise or maximise buttons).
grep -q '^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a, 0x0, 0x0$' <<<"$hints" ||
    fail "the window's Motif hints are not move, close, border, title and menu: $hints"
actions=$(xprop -id "$WID" _NET_WM_ALLOWED_ACTIONS 2>/dev/null |
    sed -n 's/^_NET_WM_ALLOWED_ACTIONS(ATOM) = //p' | sed 's/_NET_WM_ACTION_//g; s/, / /g')
if [[ -n $actions ]]; then
    for a in $actions; do
        case $a in
        RESIZE | MAXIMIZE_HORZ | MAXIMIZE_VERT) fail "$WM offers $a: $actions" ;;
        MINIMIZE) ((offers_minimise)) || fail "$WM offers MINIMIZE: $actions" ;;
        esac
    done
    for a in MOVE CLOSE; do
        [[ " $actions " == *" $a "* ]] || fail "$WM does not offer $a: $actions"
    done
    ok "$WM offers: $actions"
else
    ok "$WM publishes no actions"
fi
# The caption bar as the window manager draws it into its frame (a compositing window manager
# puts the frame on the screen itself, where a picture of the screen may not show it).
shot "$(frame_window "$WID")" "$WM-frame" >/dev/null

# A maximise and a full-screen request, as the window manager's keys and menus send them: the
# window manager may refuse; where it goes ahead, the window returns at once to its size and
# place. What happens to the window is watched on the window itself.
xev -id "$WID" -event structure -event property >"$WORK/window-events.log" 2>&1 &
at_exit stop_pid $!
_watching_window() {
    xprop -id "$WID" -f _ORVEX_E2E_WATCHED 8s -set _ORVEX_E2E_WATCHED x
    grep -qF '(_ORVEX_E2E_WATCHED)' "$WORK/window-events.log"
}
wait_until 5 _watching_window || fail "cannot watch the window"
read -r home_x home_y _ <<<"$(geometry "$WID")"
home_frame=$(frame_box "$WID")
_acted() { tail -n +"$((seen + 1))" "$WORK/window-events.log" | grep -q '_NET_WM_STATE\|^ConfigureNotify'; }
_back() {
    local gx gy gw gh
    read -r gx gy gw gh <<<"$(geometry "$WID")"
    [[ "$gx $gy $gw $gh" == "$home_x $home_y $w $h" && $(frame_box "$WID") == "$home_frame" ]] &&
        ! xprop -id "$WID" _NET_WM_STATE 2>/dev/null | grep -q 'FULLSCREEN\|MAXIMIZED'
}
for state in maximized_vert,maximized_horz fullscreen; do
    seen=$(wc -l <"$WORK/window-events.log")
    start=$(now_ms)
    wmctrl -i -r "$WID" -b "add,$state"
    # A window manager that refuses does nothing to be waited for: two seconds without a change.
    if wait_until 2 _acted; then
        wait_until 3 _back || fail "$state: the window stays at $(geometry "$WID") (frame $(frame_box "$WID")), $(xprop -id "$WID" _NET_WM_STATE); it was at $home_x $home_y $w $h (frame $home_frame)"
        ok "$state: $WM answered; the window was at its size and place $(($(now_ms) - start)) ms after the request"
    else
        _back || fail "$state: the window moved without a word from $WM: $(geometry "$WID")"
        ok "$state: $WM refused"
    fi
done
expect_entry "after the maximise and full-screen requests" "$FIRST_ENTRY"

# The window manager's close box asks the window to close, as this does.
"$XCLOSE" "$WID"
expect_exit "closed as by the close box" 1500
ok "closed as by $WM's close box"

# ---------------------------------------------------------------------------------------------
# Start to window shown, against a bare Qt window with the same controls under the same window
# manager (figures to read; only something gross fails).
runs=5 ours=() bare=()
for ((i = 0; i < runs; i++)); do
    # The pin marks of the entry chosen at start: v2jp6 grey, v1jp6 white; the bare window's
    # one grey square.
    ours+=("$(QT_QPA_PLATFORM=xcb "$XWM" shown 322,244,808080 322,252,ffffff -- "$PROG" |
        sed -n 's/^shown_ms=//p')")
    bare+=("$(QT_QPA_PLATFORM=xcb "$XWM" shown 322,252,808080 -- "$FLOOR" | sed -n 's/^shown_ms=//p')")
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
m_ours=$(median "${ours[@]}") m_bare=$(median "${bare[@]}")
echo "   (start to window shown under $WM, median of $runs: program $m_ours ms, bare Qt window $m_bare ms;" \
    "program ${ours[*]}; bare ${bare[*]})"
awk -v o="$m_ours" -v b="$m_bare" 'BEGIN { exit !(o <= 3 * b + 300) }' ||
    fail "under $WM the window took $m_ours ms to show, the bare Qt window $m_bare ms"
ok "shown after $m_ours ms under $WM (a bare Qt window: $m_bare ms)"

[[ $WM == openbox ]] || exit 0

# ---------------------------------------------------------------------------------------------
# Ending the program, printing and tooltips under openbox.

# Openbox's close box is the right-most button of the title bar, about 10 pixels in from the
# frame's top-right corner.
click_close_box() {
    local fx fy fw fh top
    read -r fx fy fw fh <<<"$(frame_box "$WID")"
    read -r _ _ top _ <<<"$(frame_extents "$WID")"
    xdotool mousemove "$((fx + fw - 11))" "$((fy + top / 2))" click 1
}

check_prints() { # no printer: the print dialog shows over the board, Esc cancels it, the program
    # goes on and still answers
    expect_print_dialog_cancelled "Alt+P" "$FIRST_ENTRY"
    press alt+x
    expect_exit "Alt+P, then Alt+X" 1500
}

_tip() { TIP=$(tooltip_windows | head -n 1); [[ -n $TIP ]]; }

check_tooltip() { # resting on the red caption JP4 shows a tooltip by the pointer
    xdotool windowfocus --sync "$WID"
    pointer_to $(((500 + 30) / 15)) $(((3450 + 30) / 15))
    wait_until 5 _tip || fail "JP4: no tooltip after resting the pointer on it for 5 s"
    local px py tx ty tw th
    read -r px py <<<"$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | tr '\n' ' ')"
    read -r tx ty tw th <<<"$(geometry "$TIP")"
    ((ty > py && ty <= py + 60 && tx <= px + 10 && tx + tw >= px)) ||
        fail "JP4: the tooltip (${tw}x$th at $tx,$ty) is not by the pointer ($px,$py)"
    press Escape
    expect_exit "Esc after the tooltip" 1500
}

# what | how
cases=(
    "Esc|press Escape"
    "Alt+X|press alt+x"
    "the window manager's Alt+F4|press alt+F4"
    "the close box|click_close_box"
    "Alt+P with no printer|press alt+p"
    "a red caption's tooltip|check_tooltip"
)
for case in "${cases[@]}"; do
    IFS='|' read -r what how <<<"$case"
    start_app
    wait_until 5 _framed || fail "$what: the window was not framed"
    expect_entry "$what: at start" "$FIRST_ENTRY"
    $how
    case $what in
    Alt+P*) check_prints ;;
    *tooltip) ;;
    *) expect_exit "$what" 1500 ;;
    esac
    ok "$what"
done

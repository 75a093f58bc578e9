#!/usr/bin/env bash
# Under a real window manager (Debian's openbox, stock settings): the window opens with its
# frame - border and title bar included - centred on the screen, placed there once and not
# moved after it shows; and the keys, the window manager's close box and Alt+F4, printing with
# no printer and the help tooltips work there as they do with no window manager.
# Arguments after the program: the screen's size, 1280x1024 unless given (on 640x480 the framed
# window, 530 x 459 and openbox's frame, is as high as the screen, so centred it fits exactly),
# and the screen's scale (QT_SCALE_FACTOR), 1 unless given; scaled, only the placing is checked.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
PROG=$1
size=${2:-1280x1024}
scale=${3:-1}

start_x "$size"
read -r SW SH <<<"$(screen_size)"
start_wm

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

# Framed: the window manager has put the window into a frame of its own and published its size.
_framed() { [[ -n $(frame_extents "$WID") && $(frame_window "$WID") != "$WID" ]]; }

# "where x y" for every move of a top-level window and "map" when it shows, in order:
# window_events id
window_events() {
    awk -v id="$1" '
        /^[A-Za-z]+ event,/ { kind = $1; next }
        kind == "ConfigureNotify" && $0 ~ ("window " id ",") {
            match($0, /\(-?[0-9]+,-?[0-9]+\)/)
            xy = substr($0, RSTART + 1, RLENGTH - 2); sub(",", " ", xy)
            print "where", xy; kind = ""
        }
        kind == "MapNotify" && $0 ~ ("window " id ",") { print "map"; kind = "" }
    ' "$WORK/root-events.log"
}

# ---------------------------------------------------------------------------------------------
# Where the window opens.
start_app QT_SCALE_FACTOR="$scale"
wait_until 5 _framed || fail "the window manager did not frame the window"
read -r x y w h <<<"$(geometry "$WID")"
((w == 530 * scale && h == 459 * scale)) || fail "window is ${w}x$h, want 530x459 times $scale"
read -r left right top bottom <<<"$(frame_extents "$WID")"
FRAME=$(frame_window "$WID")
read -r fx fy fw fh <<<"$(geometry "$FRAME")"
# The extents the window manager published are the frame it drew.
((fx == x - left && fy == y - top && fw == w + left + right && fh == h + top + bottom)) ||
    fail "the frame ${fw}x$fh at $fx,$fy does not match the window ${w}x$h at $x,$y with extents $left $right $top $bottom"
((top > left)) || fail "no title bar on the frame: extents $left $right $top $bottom"
want_x=$(((SW - fw) / 2))
want_y=$(((SH - fh) / 2))
dx=$((fx - want_x)) dy=$((fy - want_y))
((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1)) ||
    fail "the ${fw}x$fh frame is at $fx,$fy on the ${SW}x$SH screen: $dx,$dy from centred ($want_x,$want_y)"
if ((fw <= SW && fh <= SH)); then
    ((fx >= 0 && fy >= 0 && fx + fw <= SW && fy + fh <= SH)) ||
        fail "the ${fw}x$fh frame at $fx,$fy does not lie wholly on the ${SW}x$SH screen, though it would fit"
fi
ok "the ${fw}x$fh frame (extents $left $right $top $bottom) is at $fx,$fy on the ${SW}x$SH screen: $dx,$dy from centred"
if ((scale != 1)); then
    press Escape
    expect_exit "Esc, scaled by $scale" 1500
    exit 0
fi

# Placed before it was shown: where the frame stood when it was mapped is where it is, and it has
# not moved since.
watch_up_to_now
mapfile -t moves < <(window_events "$FRAME")
at_map= after_map=()
for e in "${moves[@]}"; do
    if [[ $e == map ]]; then
        at_map=${last:-none}
    elif [[ -n $at_map ]]; then
        after_map+=("${e#where }")
    fi
    last=${e#where }
done
[[ -n $at_map ]] || fail "the frame's mapping was not seen: ${moves[*]}"
[[ $at_map == "$fx $fy" ]] || fail "the frame showed at $at_map and then went to $fx,$fy"
for p in "${after_map[@]}"; do
    [[ $p == "$fx $fy" ]] || fail "the frame moved to $p after it showed (now at $fx,$fy)"
done
ok "the frame showed at $fx,$fy and stayed there"
shot "$(xwininfo -root | awk '/Window id:/ {print $4}')" "screen-$size" >/dev/null

# ---------------------------------------------------------------------------------------------
# Ending the program, printing and tooltips under the window manager.

# Openbox's close box is the right-most button of the title bar, about 10 pixels in from the
# frame's top-right corner.
click_close_box() {
    local fx fy fw fh
    read -r fx fy fw fh <<<"$(geometry "$(frame_window "$WID")")"
    xdotool mousemove "$((fx + fw - 11))" "$((fy + top / 2))" click 1
}

check_prints() { # no printer: the message shows, the program goes on; afterwards it still answers
    wait_until 5 print_message || fail "Alt+P: no \"ORVEX - Print\" message appeared"
    # The window manager puts the message over the board, so the pins are looked at once it
    # has gone.
    alive "$APP_PID" || fail "Alt+P: the program ended"
    xdotool windowfocus --sync "$MSG"
    xdotool key --clearmodifiers Return
    wait_until 3 message_gone || fail "Alt+P: Enter did not dismiss the message"
    expect_entry "Alt+P, after the message" "$FIRST_ENTRY"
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
first=1
for case in "${cases[@]}"; do
    IFS='|' read -r what how <<<"$case"
    # The first case takes the window whose place was checked above.
    ((first)) || { start_app; wait_until 5 _framed || fail "$what: the window was not framed"; }
    first=0
    expect_entry "$what: at start" "$FIRST_ENTRY"
    $how
    case $what in
    Alt+P*) check_prints ;;
    *tooltip) ;;
    *) expect_exit "$what" 1500 ;;
    esac
    ok "$what"
done

#!/usr/bin/env bash
# On a desktop that offers Wayland and X11 (XWayland) side by side: with no platform chosen
# the program opens through X11, where its fixed frame and its centring hold; a platform the
# user chooses wins; natively on Wayland it starts and runs. On both it names itself as its
# desktop entry does, so a dock can match the window to the entry's icon. Where the compositor
# leaves the title bar to the program (weston), that bar's maximise leaves the window as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
PROG=$1

# What the desktop entry that the build made for installing says: its id is the file's name,
# and StartupWMClass is the class that the window's WM_CLASS must carry.
entries=("$(dirname "$PROG")"/packaging/*.desktop)
((${#entries[@]} == 1)) || fail "want one desktop entry in the build's packaging/, found ${#entries[@]}"
desktop_id=$(basename "${entries[0]}" .desktop)
wm_class=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^StartupWMClass=//p}' "${entries[0]}")
[[ -n $wm_class ]] || fail "the desktop entry has no StartupWMClass"

start_x
start_wayland
echo "   (X server $DISPLAY, Wayland compositor $WAYLAND_DISPLAY)"

# The board's drawing area, 7950 x 6885 twips, at 15 twips a pixel.
W=530 H=459

expect_on_x() { # what: the window is on the X server, centred, fixed, named for its entry
    local what=$1 geom hints class
    read -r -a geom <<<"$(geometry "$WID")"
    [[ ${geom[2]} == "$W" && ${geom[3]} == "$H" ]] ||
        fail "$what: window is ${geom[2]}x${geom[3]}, want ${W}x$H"
    [[ ${geom[0]} == $(((1280 - W) / 2)) && ${geom[1]} == $(((1024 - H) / 2)) ]] ||
        fail "$what: window at ${geom[0]},${geom[1]}, not centred"
    hints=$(xprop -id "$WID" WM_NORMAL_HINTS)
    grep -q "minimum size: $W by $H" <<<"$hints" && grep -q "maximum size: $W by $H" <<<"$hints" ||
        fail "$what: the window can be resized: $hints"
    # WM_CLASS(STRING) = "instance", "class"
    class=$(xprop -id "$WID" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
    [[ $class == "$wm_class" ]] ||
        fail "$what: $(xprop -id "$WID" WM_CLASS): the class is not StartupWMClass=$wm_class"
}

# 1. Both displays at hand, no platform chosen (unset, or set empty): X11.
for how in unset empty; do
    mark=$(log_mark)
    if [[ $how == unset ]]; then
        launch_app WAYLAND_DEBUG=1
    else
        launch_app WAYLAND_DEBUG=1 QT_QPA_PLATFORM=
    fi
    await_x_window
    expect_on_x "no platform chosen ($how)"
    # Not a word was said to the compositor.
    if log_since "$mark" | grep -q 'xdg_toplevel\|wl_display'; then
        fail "no platform chosen ($how): the program spoke Wayland too:
$(log_since "$mark" | head -n 5)"
    fi
    expect_entry "no platform chosen ($how)" "$FIRST_ENTRY"
    [[ $how == unset ]] && shot "$WID" x11-unchosen >/dev/null
    press Escape
    expect_exit "Esc" 1500
done
ok "with WAYLAND_DISPLAY and DISPLAY set and no platform chosen, the window opens on X11," \
    "${W}x$H, centred, fixed, WM_CLASS class $wm_class"

# 2. The user's choice wins: X11 by name...
launch_app QT_QPA_PLATFORM=xcb WAYLAND_DEBUG=1
await_x_window
expect_on_x "QT_QPA_PLATFORM=xcb"
press Escape
expect_exit "Esc" 1500
ok "QT_QPA_PLATFORM=xcb opens on X11"

# ...and Wayland, natively, by the environment or by Qt's -platform argument; and with no
# X server at all the program opens on Wayland by itself.
_spoke_app_id() { log_since "$mark" | grep -q 'set_app_id('; }
expect_native_wayland() { # what
    local what=$1 out
    wait_until 20 _spoke_app_id || { alive "$APP_PID" || fail "$what: the program ended at start"
        fail "$what: the program made no Wayland window"; }
    # Its first frame reaches the compositor, and it keeps running.
    _drew() { log_since "$mark" | grep -q 'wl_surface@[0-9]*\.attach(wl_buffer'; }
    wait_until 10 _drew || fail "$what: no frame was drawn"
    alive "$APP_PID" || fail "$what: the program ended after opening its window"
    out=$(log_since "$mark")
    grep -qF "set_app_id(\"$desktop_id\")" <<<"$out" ||
        fail "$what: app id is $(grep -o 'set_app_id([^)]*)' <<<"$out"), want \"$desktop_id\""
    grep -qF 'set_title("ORVEX")' <<<"$out" || fail "$what: the window is not titled ORVEX"
    grep -qF "set_min_size($W, $H)" <<<"$out" && grep -qF "set_max_size($W, $H)" <<<"$out" ||
        fail "$what: the window asks for no fixed size of ${W}x$H"
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' <<<"$out" || fail "$what: no frame was drawn"
    [[ -z $(main_window) ]] || fail "$what: a window appeared on the X server too"
    kill -TERM "$APP_PID"
    expect_signalled "$what, SIGTERM" TERM 1500
    out=$(log_since "$mark" | grep -v '^\[' || true) # its own words, the protocol left out
    if grep -qi 'error\|fatal\|abort\|segmentation' <<<"$out"; then
        fail "$what: the program complained: $(head -n 5 <<<"$out")"
    fi
    alive "$WESTON_PID" || fail "$what: the compositor ended"
}

mark=$(log_mark)
launch_app QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1
expect_native_wayland "QT_QPA_PLATFORM=wayland"
ok "QT_QPA_PLATFORM=wayland: a native Wayland window, app id $desktop_id, title ORVEX;" \
    "it ends on SIGTERM"

mark=$(log_mark)
launch_app WAYLAND_DEBUG=1 -- -platform wayland
expect_native_wayland "-platform wayland"
ok "-platform wayland: native Wayland window"

mark=$(log_mark)
launch_app -u DISPLAY WAYLAND_DEBUG=1
expect_native_wayland "no DISPLAY"
ok "with no X server, the program opens on Wayland by itself"

# 3. Where the compositor leaves the title bar to the program (weston): Qt 6.4's own title bar
# draws minimise, maximise and close whatever the window's flags say. Maximise pressed: the
# window returns at once to its own size, where it was. (weston's X11 backend, inside the X
# server, takes the pointer; the headless one has none.)
name=wayland-orvex-x11
weston --backend=x11-backend.so --socket="$name" --width=1024 --height=768 --use-pixman \
    --idle-time=0 >"$WORK/weston-x11.log" 2>&1 &
at_exit stop_pid $!
wait_until 15 test -S "$XDG_RUNTIME_DIR/$name" ||
    fail "weston on X did not start: $(tail -n 20 "$WORK/weston-x11.log")"
_weston_output() {
    OUTPUT=$(xwininfo -root -children | awk '/ "Weston Compositor/ {print $1; exit}')
    [[ -n $OUTPUT ]]
}
wait_until 10 _weston_output || fail "weston's output window did not appear"
# Where the board lies in weston's output: the box of its background's colour.
BOARD_COLOUR=F0F9F2
_board_box() {
    BOX=$(/usr/bin/convert "$(shot "$OUTPUT" weston)" -fill black +opaque "#$BOARD_COLOUR" -trim \
        -format '%w %h %X %Y' info: 2>/dev/null | tr -d +)
    [[ $BOX =~ ^[0-9]{3}\ [0-9]{3}\ [0-9]+\ [0-9]+$ ]]
}
mark=$(log_mark)
launch_app QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$name" WAYLAND_DEBUG=1
wait_until 20 _board_box || fail "the window did not show in weston: $(tail -n 5 "$WORK/weston-x11.log")"
before=$BOX
read -r bw bh bx by <<<"$before"
# The title bar is 30 pixels high, the border beside the window 3 wide; the buttons are 18
# pixels wide, 5 apart, the last 8 in from the border's outer edge: the maximise button's middle
# lies 37 pixels left of the window's right edge, 15 above its top.
max_x=$((bx + W - 37)) max_y=$((by - 15))
_pointer_in() { log_since "$mark" | grep -q 'wl_pointer@[0-9]*\.\(enter\|motion\)('; }
# weston follows the pointer once it has come into its output from outside.
xdotool mousemove 1279 1023
mark=$(log_mark)
xdotool mousemove --window "$OUTPUT" "$((max_x - 4))" "$((max_y + 4))"
wait_until 5 _pointer_in || fail "weston gave the window no pointer"
xdotool mousemove --window "$OUTPUT" "$max_x" "$max_y" click 1
_maximised() { log_since "$mark" | grep -q 'xdg_toplevel@[0-9]*\.set_maximized()'; }
_refused() { log_since "$mark" | sed -n '/set_maximized()/,$p' | grep -q 'xdg_toplevel@[0-9]*\.unset_maximized()'; }
wait_until 5 _maximised || fail "the title bar's maximise button did not ask to maximise"
wait_until 5 _refused || fail "maximised, the window did not ask to be its own size again"
_board_back() { _board_box && [[ $BOX == "$before" ]]; }
wait_until 5 _board_back || fail "after maximise the board is ${BOX:-gone}, was $before"
alive "$APP_PID" || fail "the program ended after maximise"
shot "$OUTPUT" weston-after-maximise >/dev/null
kill -TERM "$APP_PID"
expect_signalled "weston on X, SIGTERM" TERM 1500
ok "on weston the title bar's maximise is answered at once: the window keeps its size and place"

#!/usr/bin/env bash
# The real program under a desktop colour scheme of the user's (a dark one, through qt6ct):
# the board, its outlines and captions, Print and Exit stay readable, the part of the scheme
# that reads on the board is followed, and the jumpers show as ever.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
PROG=$1

[[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so ]] ||
    ls /usr/lib/*/qt6/plugins/platformthemes/libqt6ct.so >/dev/null 2>&1 || fail "qt6ct is not installed"

# A dark scheme: light text on near-black; the highlighted text is near white.
# Roles in QPalette order: WindowText, Button, Light, Midlight, Dark, Mid, Text, BrightText,
# ButtonText, Base, Window, Shadow, Highlight, HighlightedText, Link, LinkVisited,
# AlternateBase, NoRole, ToolTipBase, ToolTipText, PlaceholderText.
HIGHLIGHTED_TEXT=fafafa
colours="#ffe8e8e8, #ff3a3a40, #ff56565c, #ff48484e, #ff1c1c20, #ff2e2e34, #ffe8e8e8, #ffffffff, #fff0f0f0, #ff2b2b30, #ff202024, #ff000000, #ff2d6da8, #ff$HIGHLIGHTED_TEXT, #ff4aa3ff, #ffb07aff, #ff333338, #ff000000, #ff303036, #fff0f0f0, #80ffffff"
mkdir -p "$WORK/config/qt6ct/colors"
cat >"$WORK/config/qt6ct/colors/night.conf" <<CONF
[ColorScheme]
active_colors=$colours
inactive_colors=$colours
disabled_colors=$colours
CONF
cat >"$WORK/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$WORK/config/qt6ct/colors/night.conf
custom_palette=true
style=Fusion
CONF

start_x
start_app QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$WORK/config"
expect_entry "under a dark scheme" "$FIRST_ENTRY"
img=$LAST_SHOT

# The scheme is in force: the red captions' boxes take its highlighted text, which reads.
dimm=$(pixels "$img" "$(cx 120 0) $(cy 800 0)")
[[ $dimm == "$HIGHLIGHTED_TEXT" ]] || fail "the DIMM1 caption's box is #$dimm, not the scheme's #$HIGHLIGHTED_TEXT"
ok "the scheme is followed where it reads (DIMM1 box #$dimm)"

# Outlines against the board beside them, in window pixels: "what on" "what beside".
check_edge() { # what x y x2 y2
    local -a c
    mapfile -t c < <(pixels "$img" "$2 $3" "$4 $5")
    local r
    r=$(contrast "${c[0]}" "${c[1]}")
    awk -v r="$r" 'BEGIN { exit !(r >= 3) }' || fail "$1: #${c[0]} on #${c[1]}, contrast $r (want 3 or more)"
    echo "   ($1: #${c[0]} on #${c[1]}, contrast $r)"
}
check_edge "board outline" 100 42 100 39
check_edge "JP9 row F pin 2, open" 375 304 375 301
check_edge "JP11 pin 2, open" 452 304 452 301
check_edge "SMC chip outline" 30 168 30 165
ok "outlines read on the board"

# Captions: pixels that stand out by 3:1 or more from their box (the box's colour is read at
# its top-left corner).
legible_pixels() { # what left top width height (pixels): count of such pixels
    local box
    box=$(pixels "$img" "$2 $3")
    /usr/bin/convert "$img" -crop "${4}x${5}+$2+$3" +repage txt:- |
        awk -F'[,: ()]+' -v box="$box" "$WCAG_AWK"'
            NR > 1 { if (ratio(sprintf("%02x%02x%02x", $3, $4, $5), box) >= 3) n++ }
            END { print n + 0 }'
}
for caption in "HDD LED:373:360:40:11" "Reset:434:371:25:11" "title line:137:432:120:13" \
               "JP3/2/11:403:323:40:12" "OPEN:56:432:25:12" "Print:418:6:45:30" "Exit:474:6:45:30"; do
    IFS=: read -r what x y w h <<<"$caption"
    n=$(legible_pixels "$what" "$x" "$y" "$w" "$h")
    ((n >= 10)) || fail "$what: only $n pixels of its caption read on its box"
    echo "   ($what: $n legible pixels)"
done
ok "captions read on their boxes, Print and Exit included"

press Escape
expect_exit "Esc" 1500

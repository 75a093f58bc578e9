#!/usr/bin/env bash
# A screen reader's view of the real program under a window manager (openbox), over the
# AT-SPI accessibility bus as a desktop has it: the window, the processor list with the chosen
# processor, Print and Exit, and the board's jumpers in words, which follow a new choice.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
PROG=$1

start_x
start_wm
# A session bus and the accessibility bus on it, as a desktop session starts them.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$WORK/bus" 4>"$WORK/bus.pid"
at_exit kill "$(cat "$WORK/bus.pid")"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
at_exit stop_pid $!

start_app QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
tree() { /usr/bin/python3 "$here/a11y_tree.py" orvex 2>&1; } # depth|role|name|description
has() { # what line: the tree holds that line
    grep -qxF -- "$2" <<<"$TREE" || fail "$1: no \"$2\" in the accessibility tree:
$(head -n 20 <<<"$TREE")"
}

# Words for a jumper's caps, from the chart's letters (C closed): three-pin jumpers and JP9's rows.
three_pin() { case $1 in CCO) echo "1-2" ;; OCC) echo "2-3" ;; *) echo "?" ;; esac; }
jp9_rows() { # ten letters, rows A to E -> "rows B, C, E closed"
    local letters=$1 rows=() r
    for r in 0 1 2 3 4; do
        [[ ${letters:2*r:2} == CC ]] && rows+=("$(printf "\\x$(printf %x $((65 + r)))")")
    done
    case ${#rows[@]} in
        0) echo open ;;
        1) echo "row ${rows[0]} closed" ;;
        *) local IFS=,; echo "rows $(sed 's/,/, /g' <<<"${rows[*]}") closed" ;;
    esac
}
expect_jumpers() { # what setting: JP6, JP7, JP8 and JP9 read as the chart says
    local -a row
    read -r -a row <<<"${SETTING_ROWS[$2]}"
    has "$1" "3|image|JP6|$(three_pin "${row[0]}")"
    has "$1" "3|image|JP7|$(three_pin "${row[1]}")"
    has "$1" "3|image|JP8|$(three_pin "${row[2]}")"
    has "$1" "3|image|JP9|$(jp9_rows "${row[5]}")"
}

TREE=$(tree)
has "at start" "1|filler|ORVEX|"
has "at start" "2|combo box| INTEL PENTIUM 133 MHz (3.3v)|The processor to fit; the board shows its jumpers."
has "at start" "2|push button|Print|Print the board on the default printer"
has "at start" "2|push button|Exit|End the program"
has "at start" "3|image|JP4|1-2"
has "at start" "3|label|JP10|Use for Cyrix CPU only."
expect_jumpers "at start" "${ENTRY_SETTING[$FIRST_ENTRY]}"
ok "a screen reader finds the window, the list, Print, Exit and the jumpers of the first choice"

# A screen reader skips what is not on screen: the jumpers and the help captions must be
# visible and showing.
STATES=$(/usr/bin/python3 "$here/a11y_tree.py" orvex --states 2>&1)
for part in "image|JP1" "image|JP9" "image|JP10" "label|SIMM4" "label|BIOS"; do
    line=$(grep -F "|$part|" <<<"$STATES" | head -n 1)
    [[ -n $line ]] || fail "no $part in the accessibility tree"
    [[ ,${line##*|}, == *,showing,* && ,${line##*|}, == *,visible,* ]] ||
        fail "$part is not visible and showing to a screen reader: $line"
done
ok "the jumpers and the help captions are visible and showing"

press End
expect_entry "End" 30
_reads_last() { TREE=$(tree); grep -qxF "2|combo box| AMD K6 MMX PR233   233MHz ( 3.2v)|The processor to fit; the board shows its jumpers." <<<"$TREE"; }
wait_until 5 _reads_last || fail "the accessibility tree does not name the new choice"
expect_jumpers "after End" "${ENTRY_SETTING[30]}"
ok "after a new choice it reads the new processor and its jumpers"

press Escape
expect_exit "Esc" 1500

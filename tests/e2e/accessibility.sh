#!/usr/bin/env bash
# A screen reader's view of the real program under a window manager (openbox), over the
# AT-SPI accessibility bus as a desktop has it: the window, the processor list with the chosen
# processor, Print and Exit, and the board's jumpers in words, which follow a new choice; while
# a board is read, each jumper one button with its caps in its name and the answer in its
# description, changed by a click.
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

# Reading: a click on JP3's pin caps it. The jumper's button says its caps and the answer, the
# one that --identify gives for the board read; the picture lists the jumpers no more.
PIN=v1jp3
for m in "${PIN_MARKS[@]}"; do
    set -- $m
    if [[ $1 == "$PIN" ]]; then click_at "$(cx "$2" "$4")" "$(cy "$3" "$4")"; fi
done
# (--identify ends with status 1 when it names the nearest.)
first=$({ "$PROG" --show 31 | sed 's/^JP3   open$/JP3   closed/' | "$PROG" --identify - || true; } |
    grep -m 1 '^[0-9]' | sed 's/^[0-9]*  //')
[[ -n $first ]] || fail "--identify named no processor for the board read"
_reads_board() {
    TREE=$(tree)
    local line
    line=$(grep -F '2|push button|JP3: closed|' <<<"$TREE" | head -n 1)
    [[ -n $line && $line == *": $first" ]]
}
wait_until 5 _reads_board || fail "no button \"JP3: closed\" telling the answer ($first):
$(grep -F 'push button' <<<"$TREE" | head -n 14)"
has "reading" "2|push button|JP6: 2-3|$(grep -F '|JP3: closed|' <<<"$TREE" | cut -d'|' -f4)"
grep -q '^3|image|JP' <<<"$TREE" && fail "the picture's jumpers are listed beside their buttons"
grep -q '^2|panel|Your board|' <<<"$TREE" || fail "the answer is no panel:
$(grep -v '^3|' <<<"$TREE" | head -n 20)"
ok "while reading, each jumper is one button with its caps, and tells the answer after a click"

press Escape
wait_until 5 _reads_last || fail "Esc did not leave the reading"
press Escape
expect_exit "Esc" 1500

#!/usr/bin/env bash
# Start-up benchmark: time to the first frame showing the pin marks, and peak memory, of the
# program against the floor (a bare Qt window with the same controls), under Xvfb with no
# window manager; then the instructions each runs to that frame, counted by callgrind. Prints
# medians side by side; checks nothing, fails only if a run fails.
#
#   bench/run.sh BUILD_DIR [RUNS]      (RUNS defaults to $RUNS or 15; one warm-up each first)
#
# BEFORE=PROGRAM adds an earlier build of the program to the same runs, interleaved with the
# others, to judge a change: e.g. BEFORE=/tmp/old-build/orvex.
set -euo pipefail

build=$(cd "${1:?usage: bench/run.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-${RUNS:-15}}

# Targets outside the default build.
cmake --build "$build" --target orvex floor firstframe oracle_shell >/dev/null

orvex=$build/orvex
floor=$build/bench/floor
before=${BEFORE:-}
firstframe=$build/bench/firstframe
programs=(orvex floor)
[[ -n $before ]] && programs+=(before)

# The test's own X server and clean-up, as the end-to-end tests have them.
export ORACLE=$build/tests/oracle_shell
. "$(dirname "$0")/../tests/e2e/lib.sh"
work=$WORK
start_x
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

# What each program's first frame shows: pin mark v2jp6 grey and v1jp6 white in the
# program (setting 3, of the entry chosen at start), the grey square in the floor.
orvex_points=(322,244,808080 322,252,ffffff)
before_points=("${orvex_points[@]}")
floor_points=(322,252,808080)

retries=0
one_run() { # name -> prints "ms kib"; a failed run is tried once more
    local name=$1 out
    local -n points=${name}_points
    local prog=${!name}
    if ! out=$("$firstframe" "${points[@]}" -- "$prog"); then
        retries=$((retries + 1))
        out=$("$firstframe" "${points[@]}" -- "$prog") || { echo "$name: run failed twice" >&2; exit 1; }
    fi
    sed -n 's/^frame_ms=\([0-9.]*\) hwm_frame_kib=[0-9-]* hwm_kib=\([0-9-]*\)$/\1 \2/p' <<<"$out"
}

# Instructions from the process's start to its first frame, counted by callgrind (all threads):
# unlike time, the same on a loaded machine. The first frame is the end of the first flush of
# a window's backing store to the screen; callgrind writes a part file for it.
instructions() { # name -> millions of instructions to the first frame
    local name=$1 out=$work/callgrind.$1
    local -n points=${name}_points
    "$firstframe" --timeout 120000 --idle 100 "${points[@]}" -- \
        valgrind --tool=callgrind --callgrind-out-file="$out.%p" \
        --dump-after='QBackingStore::flush*' "${!name}" >/dev/null 2>"$work/valgrind.log" ||
        { echo "nan"; return 0; }
    local part
    part=$(ls "$out".*.1 2>/dev/null | head -n 1)
    if [[ -n $part ]]; then awk '/^summary:/ {printf "%.1f\n", $2 / 1e6; exit}' "$part"; else echo nan; fi
}

# One warm-up each (page cache, font cache), not counted.
for p in "${programs[@]}"; do
    one_run "$p" >/dev/null
    : >"$work/$p"
done
for ((i = 0; i < runs; i++)); do
    for p in "${programs[@]}"; do
        one_run "$p" >"$work/one" && cat "$work/one" >>"$work/$p"
    done
done

median() { # file column
    sort -n -k"$2","$2" "$1" | awk -v c="$2" '{v[NR] = $c} END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
spread() { # file column -> min..max
    sort -n -k"$2","$2" "$1" | awk -v c="$2" 'NR == 1 {lo = $c} {hi = $c} END {print lo ".." hi}'
}

if command -v valgrind >/dev/null; then
    for p in "${programs[@]}"; do instructions "$p" >"$work/$p.ir"; done
else
    echo "(valgrind is not installed: no instruction counts)"
    for p in "${programs[@]}"; do echo nan >"$work/$p.ir"; done
fi

printf 'Start-up under Xvfb, median of %d runs each (interleaved, one warm-up each)\n\n' "$runs"
printf '%-13s %12s %16s %12s %14s %14s\n' "" "first frame" "range" "peak memory" "instructions" ""
printf '%-13s %12s %16s %12s %14s %14s\n' "" "(ms)" "(ms)" "(MiB)" "to frame (M)" "vs floor"
f_ms=$(median "$work/floor" 1)
f_kib=$(median "$work/floor" 2)
f_ir=$(cat "$work/floor.ir")
for p in "${programs[@]}"; do
    awk -v name="$p" -v ms="$(median "$work/$p" 1)" -v sp="$(spread "$work/$p" 1)" \
        -v kib="$(median "$work/$p" 2)" -v ir="$(cat "$work/$p.ir")" -v fms="$f_ms" -v fir="$f_ir" \
        'BEGIN { printf "%-13s %12.2f %16s %12.1f %14.1f   %5.3fx time, %5.3fx instructions\n",
                 name, ms, sp, kib / 1024, ir, ms / fms, ir / fir }'
done
awk -v om="$(median "$work/orvex" 1)" -v fm="$f_ms" -v ok="$(median "$work/orvex" 2)" -v fk="$f_kib" \
    -v oi="$(cat "$work/orvex.ir")" -v fi="$f_ir" 'BEGIN {
    printf "\ngoals for orvex: first frame <= 1.10x the floor: %s; instructions <= 1.32x: %s; " \
           "peak memory <= floor + 10 MiB: %s\n",
        om / fm <= 1.10 ? "met" : "NOT MET", oi / fi <= 1.32 ? "met" : "NOT MET",
        (ok - fk) / 1024 <= 10 ? "met" : "NOT MET" }'
(( retries == 0 )) || echo "($retries run(s) failed once and were repeated)"

#!/usr/bin/env bash
# Start-up benchmark: time to the first frame showing the pin marks, and peak memory, of the
# program against the floor (a bare Qt window with the same controls), under Xvfb with no
# window manager. Prints medians side by side; checks nothing, fails only if a run fails.
#
#   bench/run.sh BUILD_DIR [RUNS]      (RUNS defaults to $RUNS or 15; one warm-up each first)
set -euo pipefail

build=$(cd "${1:?usage: bench/run.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-${RUNS:-15}}

# Targets outside the default build.
cmake --build "$build" --target orvex floor firstframe oracle_shell >/dev/null

orvex=$build/orvex
floor=$build/bench/floor
firstframe=$build/bench/firstframe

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

# One warm-up each (page cache, font cache), not counted.
one_run orvex >/dev/null
one_run floor >/dev/null
: >"$work/orvex"
: >"$work/floor"
for ((i = 0; i < runs; i++)); do
    one_run orvex >"$work/one" && cat "$work/one" >>"$work/orvex"
    one_run floor >"$work/one" && cat "$work/one" >>"$work/floor"
done

median() { # file column
    sort -n -k"$2","$2" "$1" | awk -v c="$2" '{v[NR] = $c} END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
spread() { # file column -> min..max
    sort -n -k"$2","$2" "$1" | awk -v c="$2" 'NR == 1 {lo = $c} {hi = $c} END {print lo ".." hi}'
}

o_ms=$(median "$work/orvex" 1)
f_ms=$(median "$work/floor" 1)
o_kib=$(median "$work/orvex" 2)
f_kib=$(median "$work/floor" 2)

awk -v om="$o_ms" -v fm="$f_ms" -v ok="$o_kib" -v fk="$f_kib" -v n="$runs" \
    -v osp="$(spread "$work/orvex" 1)" -v fsp="$(spread "$work/floor" 1)" 'BEGIN {
    ratio = om / fm
    diff = (ok - fk) / 1024
    printf "Start-up under Xvfb, median of %d runs each (interleaved, one warm-up each)\n\n", n
    printf "%-26s %12s %12s %12s %10s\n", "", "orvex", "floor", "orvex/floor", "goal"
    printf "%-26s %12.2f %12.2f %11.3fx %9s %s\n", "first frame (ms)", om, fm, ratio, "<= 1.10x",
        ratio <= 1.10 ? "met" : "NOT MET"
    printf "%-26s %12s %12s\n", "  range (ms)", osp, fsp
    printf "%-26s %12.1f %12.1f %+10.1f MiB %8s %s\n", "peak memory VmHWM (MiB)", ok / 1024, fk / 1024,
        diff, "<= +10", diff <= 10 ? "met" : "NOT MET"
}'
(( retries == 0 )) || echo "($retries run(s) failed once and were repeated)"

# Instructions from the process's start to its first frame, counted by callgrind (all threads):
# unlike time, the same on a loaded machine. The first frame is the end of the first flush of
# a window's backing store to the screen; callgrind writes a part file for it.
if command -v valgrind >/dev/null; then
    instructions() { # name -> millions of instructions to the first frame
        local name=$1 out=$work/callgrind.$1
        local -n points=${name}_points
        "$firstframe" --timeout 120000 --idle 100 "${points[@]}" -- \
            valgrind --tool=callgrind --callgrind-out-file="$out.%p" \
            --dump-after='QBackingStore::flush*' "${!name}" >/dev/null 2>"$work/valgrind.log" ||
            { echo "$name: no frame under callgrind" >&2; return 0; }
        local part
        part=$(ls "$out".*.1 2>/dev/null | head -n 1)
        [[ -n $part ]] && awk '/^summary:/ {printf "%.1f\n", $2 / 1e6; exit}' "$part"
    }
    o_ir=$(instructions orvex)
    f_ir=$(instructions floor)
    awk -v o="$o_ir" -v f="$f_ir" 'BEGIN {
        printf "%-26s %12.1f %12.1f %11.3fx %9s %s\n", "instructions to frame (M)", o, f, o / f,
            "<= 1.25x", o / f <= 1.25 ? "met" : "NOT MET" }'
else
    echo "(valgrind is not installed: no instruction counts)"
fi

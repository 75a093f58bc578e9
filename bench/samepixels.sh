#!/usr/bin/env bash
# Checks that a change draws exactly the same pixels as an earlier revision: the window at
# start and after a choice, at scale 1, 1.5 and 2 (offscreen), and the printed A4 page (rasterised at
# 300 dpi). Prints ImageMagick's count of differing pixels for each; exits 1 if any differs.
#
#   bench/samepixels.sh REV      REV: the revision to compare the working tree with (e.g. HEAD~3)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
rev=${1:?usage: bench/samepixels.sh REV}
work=$(mktemp -d)
trap 'git -C "$top" worktree remove --force "$work/before-src" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
git -C "$top" worktree add --detach -q "$work/before-src" "$rev"

build() { # name source-dir
    cmake -S "$here/drawn" -B "$work/$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORVEX_SOURCE_DIR="$2" >/dev/null
    cmake --build "$work/$1" --target drawn >/dev/null
}
build before "$work/before-src"
build after "$top"

export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
status=0
for scale in 1 1.5 2; do
    for side in before after; do
        mkdir -p "$work/$side-$scale"
        QT_SCALE_FACTOR=$scale "$work/$side/drawn" "$work/$side-$scale"
        pdftoppm -r 300 -png -singlefile "$work/$side-$scale/page.pdf" "$work/$side-$scale/page"
    done
    for picture in start last page; do
        diff=$(/usr/bin/compare -metric AE "$work/before-$scale/$picture.png" \
            "$work/after-$scale/$picture.png" null: 2>&1 || true)
        printf 'scale %s  %-6s differing pixels: %s\n' "$scale" "$picture" "$diff"
        [[ $diff == 0 ]] || status=1
    done
done
if [[ -n ${KEEP:-} ]]; then # KEEP=DIR keeps the pictures of both sides to look at
    mkdir -p "$KEEP" && cp -r "$work"/before-* "$work"/after-* "$KEEP"/
fi
exit "$status"

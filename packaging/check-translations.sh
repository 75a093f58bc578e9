#!/usr/bin/env bash
# Checks the translations of the desktop entry, the AppStream data and the manual page in po/:
# every language of po/LINGUAS translates every English text of today (an English text changed
# without its translations fails here), nothing is fuzzy or left untranslated, and the jumper's
# two states keep the words of the glossary (translations/GLOSSARY.md): a jumper's "closed"
# read as "open" would have a cap left off, or put on, that the board needs the other way.
#
#   check-translations.sh SOURCE_DIR WORK_DIR [CMAKE]
set -uo pipefail
export LC_ALL=C.UTF-8
src=$(cd "$1" && pwd) || exit 1
work=$2
cmake=${3:-cmake}
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
for t in msgfmt msgcmp msgexec xgettext msgcat po4a; do
    command -v "$t" >/dev/null || { echo "FAIL: $t is not installed (tools/deps.sh)" >&2; exit 1; }
done

# Today's English texts, extracted as update_packaging_translations extracts them.
rm -rf "$work" && mkdir -p "$work" || exit 1
"$cmake" -DSOURCE_DIR="$src" -DWORK_DIR="$work" -DVERSION=0 -DTEMPLATE_ONLY=ON \
    -P "$src/packaging/update-po.cmake" >"$work/extract.log" 2>&1 ||
    { cat "$work/extract.log" >&2; fail "the English texts could not be extracted"; exit 1; }
template=$work/orvex-packaging.pot

# The jumper's closed and open state in each language, as they begin a word of the text.
declare -A closed=([de]=geschlossen [fr]=ferm [es]=cerrad [it]=chius [pl]=zwart [ru]=замкнут [ja]=ショート)
declare -A open=([de]=offen [fr]=ouvert [es]=abiert [it]=apert [pl]=rozwart [ru]=разомкнут [ja]=オープン)

# Prints each jumper message whose translation lacks the state the English names, or names the
# state the English does not: "closed|open|both expected: msgid" (run by msgexec per message).
# shellcheck disable=SC2016
state_check='
    id=$MSGEXEC_MSGID; str=$(cat)
    [[ $id == *JP* ]] || exit 0
    c=0; o=0
    # "open row E" among the moves is a verb, which a language may say otherwise than the state.
    state=${id//open row/}
    [[ $state =~ (^|[^[:alpha:]])closed([^[:alpha:]]|$) ]] && c=1
    [[ $state =~ (^|[^[:alpha:]])open([^[:alpha:]]|$) ]] && o=1
    word() { if [[ $2 == [[:alpha:]]* && $LANG_CODE != ja ]]; then [[ $1 =~ (^|[^[:alpha:]])$2 ]]; else [[ $1 == *"$2"* ]]; fi; }
    has_c=0; has_o=0
    word "$str" "$CLOSED" && has_c=1
    word "$str" "$OPEN" && has_o=1
    if ((c && !has_c)); then echo "no \"$CLOSED\" for closed: ${id:0:70}"; fi
    if ((o && !has_o)); then echo "no \"$OPEN\" for open: ${id:0:70}"; fi
    if ((c && !o && has_o)); then echo "\"$OPEN\" where the English has closed only: ${id:0:70}"; fi
    if ((o && !c && has_c)); then echo "\"$CLOSED\" where the English has open only: ${id:0:70}"; fi
    exit 0'

languages=$(grep -v '^#' "$src/po/LINGUAS")
[[ -n $languages ]] || fail "po/LINGUAS names no language"
for lang in $languages; do
    po=$src/po/$lang.po
    [[ -f $po ]] || { fail "$lang: po/$lang.po is missing"; continue; }
    stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || fail "$lang: msgfmt --check: $stats"
    [[ $stats =~ ^[0-9]+\ translated\ messages?\.$ ]] || fail "$lang: $stats"
    out=$(msgcmp --no-fuzzy-matching "$po" "$template" 2>&1) ||
        fail "$lang: English texts without a translation (make update_packaging_translations): $out"
    if [[ -z ${closed[$lang]:-} ]]; then
        fail "$lang: no jumper words for it in this check (closed/open)"
        continue
    fi
    out=$(CLOSED=${closed[$lang]} OPEN=${open[$lang]} LANG_CODE=$lang msgexec -i "$po" bash -c "$state_check")
    [[ -z $out ]] || fail "$lang: the jumper's state: $out"
done

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "packaging translations: all checks passed ($(echo $languages))"

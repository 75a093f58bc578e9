#!/usr/bin/env bash
# The window in a language, under Xvfb, with LANGUAGE and LANG set as a desktop session sets
# them: the Exit button's access key is that language's (the
# English Alt+X does nothing there, the translated key ends the program), and a screenshot of
# the window in that language is kept for a person to look at.
# Arguments after the program: the language ("de") and its region as LANG names it ("de_AT").
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
PROG=$1
lang=$2
region=$3
ts="$here/../../translations/orvex_$lang.ts"

# A caption's translation, read from the translation file as a translator's tool reads it.
translation() { # context source
    python3 - "$ts" "$1" "$2" <<'PY'
import sys, xml.etree.ElementTree as ET
path, context, source = sys.argv[1:]
for c in ET.parse(path).getroot().iter('context'):
    if c.findtext('name') == context:
        for m in c.iter('message'):
            if m.findtext('source') == source:
                print(m.findtext('translation') or '')
PY
}
exit_caption=$(translation orvex::OrvexWindow 'E&xit')
[[ -n $exit_caption && $exit_caption != 'E&xit' ]] || fail "$lang: Exit has no translation"
# The letter after the '&', lower case, as xdotool names a key: itself where it is ASCII; a
# Cyrillic letter by its X keysym ("Cyrillic_ve" for в), typed on the language's own keyboard
# layout, as a user of that language types it.
key=$(python3 -c '
import sys, unicodedata
t = sys.argv[1]
c = t[t.index("&") + 1].lower()
if c.isascii():
    print(c)
else:
    name = unicodedata.name(c)
    prefix = "CYRILLIC SMALL LETTER "
    if not name.startswith(prefix):
        sys.exit("no keysym for " + name)
    print("Cyrillic_" + name[len(prefix):].lower().replace(" ", ""))
' "$exit_caption")

start_x
if [[ $key == Cyrillic_* ]]; then
    setxkbmap -display "$DISPLAY" "$lang" || fail "$lang: no keyboard layout $lang (setxkbmap)"
fi
start_wm
start_app LANGUAGE="$lang" LANG="$region.UTF-8" LC_ALL= LC_MESSAGES=
shots=${ORVEX_SCREENSHOTS:-$WORK}
mkdir -p "$shots"
import -window "$WID" "$shots/window-$lang.png"
ok "$lang: screenshot $shots/window-$lang.png"

if [[ $key != x ]]; then
    # The English Alt+X, then End in the list: once the list shows its last entry, the Alt+X
    # sent before it has been handled too.
    press alt+x End
    moved_or_ended() { ! alive "$APP_PID" || _shows_setting "${ENTRY_SETTING[30]}"; }
    wait_until 5 moved_or_ended || true
    alive "$APP_PID" || fail "$lang: the English Alt+X ended the program, not Exit's own key"
    _shows_setting "${ENTRY_SETTING[30]}" || fail "$lang: End after Alt+X did not move the list"
fi
press "alt+$key"
expect_exit "$lang: Alt+${key^^} ($exit_caption)" 3000
ok "$lang: Exit's access key is the language's"

#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and printing need, only those missing;
# `deps.sh bench` adds those of the benchmarks.
set -euo pipefail
packages=(
    cmake ninja-build g++ qt6-base-dev
    # The jumper settings are built with clang as well (make clang).
    clang
    xvfb xauth x11-utils x11-apps xdotool imagemagick
    # A language's own keyboard layout for its access keys (setxkbmap).
    x11-xkb-utils
    cups printer-driver-cups-pdf poppler-utils
    fonts-texgyre fonts-liberation2 fonts-dejavu-core
    # URW Bookman: the board's serif design for the letters its look-alike lacks (Cyrillic).
    fonts-urw-base35
    qt6-base-private-dev libx11-dev desktop-file-utils appstream dpkg-dev file lintian
    libxcb1-dev libfontconfig-dev
    # Printing hands the page to the print service through libcups.
    libcups2-dev
    # Real desktops in the end-to-end tests: a window manager, a colour scheme, Wayland.
    openbox qt6ct weston qt6-wayland
    # The window managers people run on X11, each tested by window_manager.sh, and the tools
    # that ask them for a state (wmctrl) and read what they publish (xprop, in x11-utils).
    xfwm4 kwin-x11 kwin-style-breeze mutter fluxbox icewm i3-wm twm wmctrl dbus-daemon
    # A screen reader's view: the accessibility bus and a client of it.
    dbus at-spi2-core python3-pyatspi
    # The clipboard read back as another program would (xclip); the manual page checked (groff).
    xclip groff-base
    # The desktop entry, AppStream data and manual page merged with their translations in po/,
    # and the translated manual pages read as man-db shows them.
    gettext po4a man-db
    # The program's own translations: lupdate/lrelease and their CMake functions, Qt's own
    # translations of its dialogs, and a Japanese font (IPA Gothic: Japanese glyph forms at
    # an eighth of the size of Noto CJK, which the package recommends for desktops).
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-ipafont-gothic
)
# `deps.sh bench`: also what the start-up benchmark counts instructions with.
if [[ ${1:-} == bench ]]; then
    packages+=(valgrind)
fi
# `deps.sh fonts`: what tools/truetypefont converts the board's serif with.
if [[ ${1:-} == fonts ]]; then
    packages+=(python3-fonttools)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
sudo=
[[ $(id -u) -eq 0 ]] || sudo=sudo
echo "Installing: ${missing[*]}"
# Another install running at the same time (a second build, a test) is waited for, not failed.
lock=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock[@]}" install -y --no-install-recommends "${missing[@]}"

#!/bin/sh
# Installs the Debian packages that the build and the tests need, when one
# is missing. Run as root on a fresh machine; elsewhere it only reports.
set -e

# One package a line; each part of the tree adds what it needs.
PACKAGES="
cmake
make
g++
g++-multilib
libgtest-dev
tmux
screen
dosbox
nasm
clang
libclang-rt-14-dev
llvm
groff-base
dpkg-dev
file
qemu-system-x86
mtools
g++-mingw-w64-x86-64
gcc-mingw-w64-x86-64
wine
wine64
linux-image-amd64
busybox-static
cpio
libutf8proc-dev
xvfb
xdotool
imagemagick
fonts-dejavu-core
x11-apps
python3
xterm
rxvt-unicode
stterm
python3-gi
gir1.2-vte-2.91
kitty
alacritty
libgl1
libgl1-mesa-dri
screen
locales
"

# `make bench` also measures against these.
[ "${1:-}" = bench ] && PACKAGES="$PACKAGES dialog whiptail"
# `make lint-deb` checks the Debian package with this one (large: about
# 200 packages, most of them Perl modules, so not part of every build).
[ "${1:-}" = lintian ] && PACKAGES="$PACKAGES lintian"

missing_packages() {
    missing=""
    for p in $PACKAGES; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
            missing="$missing $p"
        fi
    done
}
missing_packages
[ -z "$missing" ] && exit 0

if [ "$(id -u)" != 0 ]; then
    echo "missing packages:$missing (run 'make deps' as root, or install them)" >&2
    exit 0
fi
# Several builds may install at once (make -j, checkouts side by side):
# one installs while the others wait, then each looks again.
exec 9>/var/lock/korven-deps.lock
flock 9
missing_packages
[ -z "$missing" ] && exit 0
echo "installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing >/dev/null

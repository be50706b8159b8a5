#!/bin/sh
# Makes the Debian package of the terminal programs with dpkg-deb:
#   make_deb.sh KORVEN ZT SOURCE-DIR MAN-DIR VERSION OUTPUT.deb
# The programs stripped, the man pages (as built, in MAN-DIR) compressed,
# and under /usr/share/doc/korven-zt the README, the changelog (a native
# package's: changelog.gz), the examples and the copyright file. Files
# there are compressed with gzip -9n when larger than 4 KB, as Debian's
# policy asks.
set -e
korven=$1 zt=$2 src=$3 man=$4 version=$5 out=$6
here=$src/packages/debian
arch=$(dpkg --print-architecture)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
umask 022
root=$work/root
doc=$root/usr/share/doc/korven-zt
install -d "$root" "$root/DEBIAN" "$root/usr/bin" "$root/usr/share/man/man1" "$doc/examples"

install -m 755 "$korven" "$zt" "$root/usr/bin/"
strip --remove-section=.comment --remove-section=.note "$root/usr/bin/korven" "$root/usr/bin/zt"
for page in korven zt; do
    gzip -9n < "$man/$page.1" > "$root/usr/share/man/man1/$page.1.gz"
done
install -m 644 "$src"/examples/* "$doc/examples/"
{ sed '/^#/d' "$here/copyright"; sed '1,2d; s/^$/./; s/^/ /' "$src/LICENSE"; } > "$doc/copyright"
gzip -9n < "$here/changelog" > "$doc/changelog.gz"
gzip -9n < "$src/README.md" > "$doc/README.md.gz"
chmod 644 "$root"/usr/share/man/man1/* "$doc/copyright" "$doc/changelog.gz" "$doc/README.md.gz"

# The shared libraries the programs need, as dpkg-shlibdeps names them
# (it wants a source package's control file in the folder it runs in).
mkdir "$work/debian"
printf 'Source: korven-zt\n\nPackage: korven-zt\nArchitecture: any\n' > "$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O -e root/usr/bin/korven -e root/usr/bin/zt 2>/dev/null |
    sed -n 's/^shlibs:Depends=//p')
size=$(du -sk "$root/usr" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" \
    -e "s/@DEPENDS@/$depends/" \
    "$here/control" > "$root/DEBIAN/control"
(cd "$root" && find usr -type f | LC_ALL=C sort | xargs md5sum) > "$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

mkdir -p "$(dirname "$out")"
dpkg-deb --root-owner-group -Zxz --build "$root" "$out" >/dev/null

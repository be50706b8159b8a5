# The Debian package: its fields and files, the programs unpacked from it
# with dpkg -x run in tmux (their version and help, a menu of an example
# file chosen from and a box answered, with their exit statuses), and
# lintian's verdict where lintian is installed. DEB is the package.
. "$(dirname "$0")/../tmux/lib.sh"

field() { dpkg-deb -f "$DEB" "$1"; }
expect_eq "package" "$(field Package)" "korven-zt"
field Depends | grep -q "libc6" || fail "no dependency on the C library: $(field Depends)"

root=$WORK/root
dpkg -x "$DEB" "$root" || fail "dpkg -x failed"
doc=$root/usr/share/doc/korven-zt
for f in usr/bin/korven usr/bin/zt usr/share/man/man1/korven.1.gz usr/share/man/man1/zt.1.gz \
        usr/share/doc/korven-zt/changelog.gz usr/share/doc/korven-zt/README.md.gz \
        usr/share/doc/korven-zt/copyright \
        usr/share/doc/korven-zt/examples/main.mnu usr/share/doc/korven-zt/examples/ask.sh; do
    [ -f "$root/$f" ] || fail "the package holds no $f"
done
head -1 "$doc/copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the copyright file is not in the machine-readable format"
grep -q "^License: Expat" "$doc/copyright" || fail "the copyright file names no licence"
file "$root/usr/bin/korven" | grep -q "not stripped" && fail "korven is not stripped"
gzip -t "$root/usr/share/man/man1/korven.1.gz" "$doc/changelog.gz" "$doc/README.md.gz" ||
    fail "a compressed file is broken"
# The README, the changelog's first entry and the man pages' footers
# name the package's version, as the package does.
expect_eq "package version" "$(field Version)" "$PACKAGE_VERSION"
zcat "$doc/README.md.gz" | head -1 | grep -q "^# korven and zt" || fail "the README is not the project's"
zcat "$doc/changelog.gz" | head -1 | grep -qF "korven-zt ($PACKAGE_VERSION)" ||
    fail "the changelog's first entry is not $PACKAGE_VERSION"
for page in korven zt; do
    zcat "$root/usr/share/man/man1/$page.1.gz" | head -1 | grep -qF "\"korven-zt $PACKAGE_VERSION\"" ||
        fail "the $page man page names no version $PACKAGE_VERSION"
done

# The unpacked programs answer as the built ones do.
expect_eq "korven --version" "$("$root/usr/bin/korven" --version)" "$("$KORVEN" --version)"
expect_eq "zt --version" "$("$root/usr/bin/zt" --version)" "$("$ZT" --version)"
"$root/usr/bin/korven" --help | grep -q "menu" || fail "korven --help says nothing of menus"
"$root/usr/bin/zt" --help > /dev/null || fail "zt --help failed"

# The example menu from the package's documentation, chosen from by hotkey.
start_pane 80 25 "'$root/usr/bin/korven' '$doc/examples/main.mnu'"
wait_for "Office Main Menu"
keys d
expect_eq "status after d" "$(status)" 3
# A box with a query, answered with its second key.
start_pane 80 25 "'$root/usr/bin/zt' /q~YN 'Save?' '~Yes ~No'"
wait_for "Save?"
keys n
expect_eq "status after n" "$(status)" 2

if command -v lintian > /dev/null; then
    lintian --fail-on error,warning "$DEB" > "$WORK/lintian" 2>&1 ||
        { cat "$WORK/lintian" >&2; fail "lintian found errors or warnings"; }
else
    echo "lintian is not installed: 'make lint-deb' installs it and checks the package"
fi

# make install puts the stripped programs and the man pages under DESTDIR
# and PREFIX; make uninstall removes exactly them. SOURCE and BUILD name
# the tree and its build folder (the build is not remade here).
set -u
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run_make() { env -u MAKEFLAGS -u MAKELEVEL make -s -C "$SOURCE" -o deps -o build BUILD="$BUILD" DESTDIR="$root" PREFIX=/opt/kz "$@"; }

mkdir -p "$root/opt/kz/bin"
touch "$root/opt/kz/bin/other"   # someone else's file stays
run_make install > /dev/null || fail "make install failed"
for f in bin/korven bin/zt share/man/man1/korven.1 share/man/man1/zt.1; do
    [ -f "$root/opt/kz/$f" ] || fail "make install put no $f in place"
done
for p in korven zt; do
    file "$root/opt/kz/bin/$p" | grep -q ", stripped" || fail "$p is not stripped"
    "$root/opt/kz/bin/$p" --version > /dev/null || fail "the installed $p does not run"
done

run_make uninstall > /dev/null || fail "make uninstall failed"
left=$(cd "$root" && find . -type f | sort)
[ "$left" = "./opt/kz/bin/other" ] || fail "after make uninstall: $left"

# --help and --version print to standard output and end with 0, without
# a console; with no console to draw on, the programs say so on standard
# error and end with 0. The versions are the package's (PACKAGE_VERSION),
# as on the terminal.
. "$(dirname "$0")/lib.sh"

cd "$WORK" || exit 1
for name in korven zt; do
    for opt in --help --version; do
        wine "$name.exe" "$opt" > out.txt 2> err.txt < /dev/null
        expect_eq "exit code of $name $opt" "$?" 0
        grep -q "^$name" out.txt || grep -q "Usage: $name" out.txt || fail "$name $opt printed: $(cat out.txt)"
        [ -s err.txt ] && fail "$name $opt wrote to standard error: $(cat err.txt)"
    done
    # No terminal, so wine gives the program no console.
    setsid -w wine "$name.exe" main.mnu > out.txt 2> err.txt < /dev/null
    expect_eq "exit code of $name without a console" "$?" 0
    expect_eq "message of $name without a console" "$(tr -d '\r' < err.txt)" "$name: no console to draw on"
    [ -s out.txt ] && fail "$name without a console wrote to standard output"
done
expect_eq "korven.exe --version" "$(wine korven.exe --version < /dev/null | tr -d '\r')" "korven $PACKAGE_VERSION"
expect_eq "zt.exe --version" "$(wine zt.exe --version < /dev/null | tr -d '\r')" "zt $PACKAGE_VERSION (zt 3.7)"
wine korven.exe --help < /dev/null | grep -q "timeout,SECONDS" || fail "korven.exe --help names no timeout line"
wine zt.exe --help < /dev/null | grep -q "^  /wSECONDS" || fail "zt.exe --help names no /w"
exit 0

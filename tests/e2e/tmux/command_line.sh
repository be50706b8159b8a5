# --help (or -h) and --version print to standard output; without a terminal the
# programs say so on standard error; all end with 0. --version gives the
# package's version (PACKAGE_VERSION), --help names the newer line kinds
# and switches.
. "$(dirname "$0")/lib.sh"

for exe in "$KORVEN" "$ZT"; do
    name=$(basename "$exe")
    for opt in --help -h --version; do
        "$exe" "$opt" > "$WORK/out" 2> "$WORK/err" < /dev/null
        expect_eq "status of $name $opt" "$?" 0
        grep -q "^$name" "$WORK/out" || grep -q "Usage: $name" "$WORK/out" || fail "$name $opt printed: $(cat "$WORK/out")"
        [ -s "$WORK/err" ] && fail "$name $opt wrote to standard error"
    done
    "$exe" --help > "$WORK/long" < /dev/null
    "$exe" -h > "$WORK/short" < /dev/null
    cmp -s "$WORK/long" "$WORK/short" || fail "$name -h differs from $name --help"
    # No controlling terminal at all.
    setsid -w "$exe" "$FIXTURES/main.mnu" > "$WORK/out" 2> "$WORK/err" < /dev/null
    expect_eq "status of $name without a terminal" "$?" 0
    expect_eq "message of $name without a terminal" "$(cat "$WORK/err")" "$name: no terminal to draw on"
    [ -s "$WORK/out" ] && fail "$name without a terminal wrote to standard output"
done
expect_eq "korven --version" "$("$KORVEN" --version)" "korven $PACKAGE_VERSION"
expect_eq "zt --version" "$("$ZT" --version)" "zt $PACKAGE_VERSION (zt 3.7)"
for line in "  default,N " "  timeout,SECONDS " "  :end_menu"; do
    "$KORVEN" --help | grep -qF -- "$line" || fail "korven --help has no line for $line"
done
for switch in /q /w /d /k /h; do
    "$ZT" --help | grep -q -- "^  $switch" || fail "zt --help names no $switch"
done
exit 0

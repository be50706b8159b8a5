# --help (or -h) and --version print to standard output; without a terminal the
# programs say so on standard error; all end with 0.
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
exit 0

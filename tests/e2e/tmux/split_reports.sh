# Mouse reports as a slow link delivers them: split across reads with a
# pause between, cut short, or far longer than any report. Each is read
# whole or dropped whole: none of its bytes is a key, though every one of
# them ("0", "1", "5", "[", ";", "<", "M") is a hotkey of this menu, and
# Esc still ends it. A quick click's release never reaches the shell.
. "$(dirname "$0")/lib.sh"

hex() { printf "$1" | od -An -tx1; }
# send_split FIRST PAUSE REST: FIRST (printf escapes), a pause, then REST.
send_split() {
    keys -H $(hex "$1")
    sleep "$2"
    if [ -n "$3" ]; then keys -H $(hex "$3"); fi
}
# The column and row (1-based) of TEXT's first character.
cell_of() { position "$1" | awk '{ print $2 + 1 ";" $1 + 1 }'; }

digits=$(printf '%01000d' 0)
# first part | pause | second part | then | exit status
while IFS='|' read -r first pause rest then want; do
    start_pane 80 25 "'$KORVEN' '$FIXTURES/report_bytes.mnu'"
    wait_for "Report bytes"
    at=$(cell_of "5 five")
    first=$(printf '%s' "$first" | sed "s/AT/$at/; s/DIGITS/$digits/")
    rest=$(printf '%s' "$rest" | sed "s/AT/$at/; s/DIGITS/$digits/")
    send_split "$first" "$pause" "$rest"
    if [ "$then" = esc ]; then keys Escape; fi
    expect_eq "status after the case ending $then $want, parts of ${#first} and ${#rest} bytes" "$(status)" "$want"
done <<'CASES'
\033[|0.3|<0;ATM|-|3
\033[<0;|0.4|ATM|-|3
\033[<0;AT|0.2|M|-|3
\033[M |0.3|&3|esc|0
\033[<0;12|0.1||esc|0
\033[<0;12;5|1.3||esc|0
\033[<DIGITS|0.2|DIGITS;1;1M|esc|0
\033[<DIGITS|1.3|5|-|3
\033[DIGITS|0.1|~|esc|0
CASES

# A click whose press and release come back to back, or the release a
# little later: the menu ends on the press, and the release is taken
# before reporting goes off, so the terminal echoes nothing after the end.
for pause in 0 0.15; do
    start_pane 80 25 "'$KORVEN' '$FIXTURES/report_bytes.mnu'"
    wait_for "Report bytes"
    at=$(cell_of "1 one")
    send_split "\033[<0;${at}M" "$pause" "\033[<0;${at}m"
    expect_eq "status after a click" "$(status)" 2
    sleep 0.3
    if screen | grep -q '<0;'; then fail "the release reached the shell"; fi
done

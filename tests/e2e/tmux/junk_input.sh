# Bytes no keyboard sends, at a waiting korven and zt: control codes, bytes
# that are no UTF-8, sequences too long or cut short, answers the program
# never asked for. None of them is a key of the menu or the query, so both
# go on waiting, and then choose as usual and give the terminal back.
. "$(dirname "$0")/lib.sh"

# The same bytes every run: control codes (but CR, which is Enter, and
# ESC) and bytes from 80h on, with hostile sequences between them.
LC_ALL=C awk 'BEGIN {
    srand(11)
    split("\033[999999;999999R|\033[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24~|\033[200~|\033[201~|\033O2P|\033[[E|\033[?1;2c|\033[>0;95;0c|\033[9999999999~|\033[;R|\033O;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;A", hostile, "|")
    for (i = 0; i < 3000; i++) {
        if (i % 100 == 0) printf "%s", hostile[1 + int(rand() * 11)]
        b = int(rand() * 160)
        b = b < 32 ? b : b + 96
        if (b != 13 && b != 27) printf "%c", b
    }
}' > "$WORK/junk"

# program | arguments | text it shows | keys after the junk | status
while IFS='|' read -r program args text after want; do
    case $program in korven) exe=$KORVEN ;; zt) exe=$ZT ;; esac
    start_pane 80 25 "stty -g > before; '$exe' $args; s=\$?; stty -g > after; (exit \$s)"
    wait_for "$text"
    t load-buffer -b junk "$WORK/junk"
    t paste-buffer -b junk -t e2e -r -d
    sleep 0.5
    [ -s "$WORK/status" ] && fail "$program ended on the junk with status $(cat "$WORK/status")"
    wait_for "$text"
    keys $after
    expect_eq "status of $program after the junk" "$(status)" "$want"
    expect_terminal_back "$program"
done <<CASES
korven|'$FIXTURES/main.mnu'|Send mail|Down Enter|2
zt|/qYN Continue?|Continue?|y|1
CASES

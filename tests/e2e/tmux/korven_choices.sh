# korven in a real terminal: each way of choosing ends with the option's
# number; Ctrl-C, Ctrl-Z and Ctrl-\ do nothing.
. "$(dirname "$0")/lib.sh"

# keys sent once the menu shows | exit status
while IFS='|' read -r keyseq want; do
    start_pane 80 25 "'$KORVEN' '$FIXTURES/main.mnu'"
    wait_for "Send mail"
    for k in $keyseq; do
        keys "$k"
        sleep 0.05
    done
    expect_eq "status after $keyseq" "$(status)" "$want"
done <<'CASES'
p|2
S|3
Enter|1
Down Down Enter|3
Up Enter|4
End Home Down Enter|2
C-c C-z C-\ q|4
CASES

# Ctrl-C leaves the menu on the screen, still waiting.
start_pane 80 25 "'$KORVEN' '$FIXTURES/main.mnu'"
wait_for "Send mail"
keys C-c
sleep 0.3
screen | grep -qF "Send mail" || fail "Ctrl-C took the menu away"
[ -s "$WORK/status" ] && fail "Ctrl-C ended korven"
# Esc on a short menu shows it afresh; a hotkey then still chooses.
keys Escape
sleep 0.3
[ -s "$WORK/status" ] && fail "Esc ended a menu of four options"
keys q
expect_eq "status after Esc, q" "$(status)" 4

# A key typed before korven starts is not taken as a choice.
start_pane 80 25 "sleep 0.5; '$KORVEN' '$FIXTURES/main.mnu'"
keys p
wait_for "Send mail"
keys q
expect_eq "status after a key typed ahead" "$(status)" 4

# Keys typed after the choice are dropped at the end, not left for the
# next program that reads the terminal.
start_pane 80 25 "'$KORVEN' '$FIXTURES/main.mnu'; s=\$?; stty raw -echo; timeout 0.5 dd bs=1 count=1 of=left 2>/dev/null; stty sane; (exit \$s)"
wait_for "Send mail"
keys -l "pxyz"
expect_eq "status after pxyz" "$(status)" 2
expect_eq "keys left after korven" "$(cat "$WORK/left" 2>/dev/null)" ""

# A menu file in UTF-8 shows its accented letters, and the hotkey of an
# accented label still chooses.
start_pane 80 25 "'$KORVEN' '$FIXTURES/utf8.mnu'"
wait_for "Crème brûlée"
screen | grep -qF "Café menu" || fail "the title lost its accent"
keys t
expect_eq "status after t" "$(status)" 2

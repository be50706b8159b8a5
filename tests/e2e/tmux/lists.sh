# The checklist and the radio list in a real terminal: the marked numbers
# on standard output while the list shows on the terminal, the variable's
# line run through eval by the example script, a radio list's exit
# status, and Esc.
. "$(dirname "$0")/lib.sh"

printf ':menu\nwindow,m\noption,Alpha\noption,Bravo\noption,Charlie\n:end_menu\n' > "$WORK/checks.mnu"
printf ':menu\nwindow,r\noption,Alpha\noption,Bravo\noption,Charlie\ndefault,3\n:end_menu\n' > "$WORK/radio.mnu"

# menu | keys once it shows | exit status | standard output, lines joined by +
while IFS='|' read -r menu keyseq want out; do
    start_pane 80 25 "'$KORVEN' $menu.mnu > out"
    wait_for "Charlie"
    for k in $keyseq; do
        keys "$k"
        sleep 0.05
    done
    expect_eq "status of $menu after $keyseq" "$(status)" "$want"
    expect_eq "output of $menu after $keyseq" "$(tr '\n' '+' < "$WORK/out")" "$out"
done <<'CASES'
checks|Space Down Down Space Enter|2|1+3+
checks|c b b Enter|1|3+
checks|Space Escape|0|
radio|Enter|3|
radio|Up Up Space Enter|1|
radio|b Escape|0|
CASES

# The marks on the screen, after Space on Alpha.
start_pane 80 25 "'$KORVEN' checks.mnu"
wait_for "Charlie"
keys Space
wait_for "[X] Alpha"
screen | grep -qF "[ ] Bravo" || fail "Bravo's mark is not shown"
keys Enter
expect_eq "status after Space Enter" "$(status)" 1

# The example: the checklist's PICKS line through eval, then the radio
# list's size.
start_pane 80 25 "KORVEN='$KORVEN' sh '$EXAMPLES/pick.sh' > said"
wait_for "Packages to install"
keys Down Down Space Enter
wait_for "Install size"
keys l Enter
expect_eq "status of pick.sh" "$(status)" 0
expect_eq "what pick.sh said" "$(cat "$WORK/said")" "package 1
package 2
package 3
Installing packages 1 2 3, large"

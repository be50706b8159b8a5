# A terminal that goes away (its window closed, its line dropped) ends the
# program as Esc would, with status 0: where Esc is no way out (a menu
# without ~, a query without ~, the help), the next wait for a key ends
# the run. Nothing waits on or loops over the dead terminal.
#
# The system sends its SIGHUP only to the session leader: here a shell
# that ignores it (as under nohup), so the program learns of the end from
# the terminal alone, and that shell lives on to write the status.
. "$(dirname "$0")/lib.sh"

# A program that hangs all the same does not outlive the test.
trap '[ -s "$WORK/status" ] || kill -9 "$(cat "$WORK/pid" 2>/dev/null)" 2>/dev/null; cleanup' EXIT

# program | its arguments | text it shows
while IFS='|' read -r program args text; do
    case $program in korven) exe=$KORVEN ;; zt) exe=$ZT ;; esac
    rm -f "$WORK/status" "$WORK/pid"
    printf '%s\n' "trap '' HUP" "'$exe' $args & echo \$! > pid" 'wait $!' 'echo $? > status' > "$WORK/run.sh"
    new_pane 80 25
    wait_for "$text"
    t kill-server
    expect_eq "status of $program $args on a closed terminal" "$(status)" 0
done <<CASES
korven|'$FIXTURES/esc_leaves.mnu'|Esc leaves
korven|'$FIXTURES/main.mnu'|Send mail
korven||KORVEN 1.2 Help
korven|nowhere|Couldn't Find
zt|/qYN Continue?|Continue?
zt|/p0 Hello|Hello
zt|/p10 Hello|Hello
zt||Boxed text for batch files
CASES

# Under nohup the program keeps SIGHUP ignored, as it found it: the shell
# of the terminal dies of the hangup and the system passes the SIGHUP on
# to its group, but the program ends as Esc would, from the terminal.
rm -f "$WORK/status" "$WORK/pid"
printf '%s\n' "'$KORVEN' '$FIXTURES/main.mnu' & echo \$! > pid" 'wait $!' 'echo $? > status' > "$WORK/inner.sh"
echo "nohup sh inner.sh > /dev/null 2>&1" > "$WORK/run.sh"
new_pane 80 25
wait_for "Send mail"
t kill-server
expect_eq "status of korven under nohup on a closed terminal" "$(status)" 0

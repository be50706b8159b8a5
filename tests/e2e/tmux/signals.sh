# Killed by a signal, a program on the terminal backend leaves the
# terminal as it found it: cooked mode, the cursor shown, the normal screen.
. "$(dirname "$0")/lib.sh"

# signal | key sent first ("-": none) | status
while IFS='|' read -r sig first want; do
    start_pane 80 25 "stty -g > before; '$PROBE' & echo \$! > pid; wait \$!; s=\$?; stty -g > after; (exit \$s)"
    wait_for "probe: press a key"
    if [ "$first" != - ]; then
        keys "$first"
        wait_for "a window: press a key"
    fi
    kill "-$sig" "$(cat "$WORK/pid")"
    expect_eq "status after SIG$sig" "$(status)" "$want"
    expect_eq "terminal mode after SIG$sig" "$(cat "$WORK/after")" "$(cat "$WORK/before")"
    expect_eq "alternate screen after SIG$sig" "$(t display -p -t e2e '#{alternate_on}')" 0
    expect_eq "cursor shown after SIG$sig" "$(t display -p -t e2e '#{cursor_flag}')" 1
done <<'CASES'
TERM|-|143
HUP|-|129
TERM|w|143
SEGV|w|139
CASES

# Stopped by SIGTSTP, a program gives the terminal back as it found it
# (cooked mode, the cursor shown, lines that wrap, the normal screen); on
# SIGCONT it takes the terminal again, shows its screen afresh and reads
# single keys as before.
# program | text it shows | keys after SIGCONT | status
while IFS='|' read -r program text after want; do
    case $program in korven) run="'$KORVEN' '$FIXTURES/main.mnu'" ;; probe) run="'$PROBE'" ;; esac
    start_pane 80 25 "stty -g > before; $run & echo \$! > pid; wait \$!"
    wait_for "$text"
    kill -TSTP "$(cat "$WORK/pid")"
    sleep 0.3
    tty=$(t display -p -t e2e '#{pane_tty}')
    expect_eq "terminal mode when $program is stopped" "$(stty -g < "$tty")" "$(cat "$WORK/before")"
    expect_eq "screen when $program is stopped" "$(t display -p -t e2e '#{alternate_on},#{cursor_flag},#{wrap_flag}')" "0,1,1"
    kill -CONT "$(cat "$WORK/pid")"
    sleep 0.3
    wait_for "$text"
    keys $after
    expect_eq "status of $program after SIGCONT" "$(status)" "$want"
done <<'CASES'
korven|Send mail|Down Enter|2
probe|probe: press a key|x|120
CASES

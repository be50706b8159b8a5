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
    expect_terminal_back "SIG$sig"
done <<'CASES'
TERM|-|143
HUP|-|129
TERM|w|143
SEGV|w|139
USR1|-|138
ALRM|w|142
XCPU|-|152
PIPE|-|141
PIPE|w|141
CASES

# Stopped by SIGTSTP, a program gives the terminal back as it found it
# (cooked mode, the cursor shown, lines that wrap, the normal screen) to
# the shell, which has job control here; continued with fg, it takes the
# terminal again, shows its screen afresh and reads single keys as before.
# program | text it shows | keys once continued | status
while IFS='|' read -r program text after want; do
    case $program in korven) run="'$KORVEN' '$FIXTURES/main.mnu'" ;; probe) run="'$PROBE'" ;; esac
    start_pane 80 25 "set -m; stty -g > before; sh -c 'echo \$\$ > pid; exec \"\$@\"' sh $run; echo \$? > stopped; while [ ! -e go ]; do sleep 0.02; done; fg"
    wait_for "$text"
    kill -TSTP "$(cat "$WORK/pid")"
    for _ in $(seq 100); do [ -s "$WORK/stopped" ] && break; sleep 0.05; done
    expect_eq "$program stopped" "$(cat "$WORK/stopped")" 148
    tty=$(t display -p -t e2e '#{pane_tty}')
    expect_eq "terminal mode when $program is stopped" "$(stty -g < "$tty")" "$(cat "$WORK/before")"
    expect_eq "screen when $program is stopped" "$(t display -p -t e2e '#{alternate_on},#{cursor_flag},#{wrap_flag}')" "0,1,1"
    touch "$WORK/go"
    sleep 0.3
    wait_for "$text"
    keys $after
    expect_eq "status of $program after fg" "$(status)" "$want"
done <<'CASES'
korven|Send mail|Down Enter|2
probe|probe: press a key|x|120
CASES

# Without job control the system drops a SIGTSTP (no shell would continue
# the program): korven keeps the terminal and its menu, and reads keys on.
start_pane 80 25 "stty -g > before; '$KORVEN' '$FIXTURES/main.mnu' & echo \$! > pid; wait \$!"
wait_for "Send mail"
kill -TSTP "$(cat "$WORK/pid")"
sleep 0.3
expect_eq "alternate screen after a dropped stop" "$(t display -p -t e2e '#{alternate_on}')" 1
wait_for "Send mail"
keys Down Enter
expect_eq "status after a dropped stop" "$(status)" 2

# Run under timeout, zt is not in the terminal's foreground group: the
# system stops it as it takes the terminal, and timeout's SIGTERM (with
# the SIGCONT after it) must still end it, leaving the terminal alone.
start_pane 80 25 "stty -g > before; timeout 1 '$ZT' /p50 Hello; s=\$?; stty -g > after; (exit \$s)"
expect_eq "status of zt under timeout" "$(status)" 124
expect_eq "terminal mode after zt under timeout" "$(cat "$WORK/after")" "$(cat "$WORK/before")"

# Ended by a signal in its pause, zt leaves its box and puts the cursor back
# where it stood, so that what the shell writes next goes there.
start_pane 80 25 "printf 'one\ntwo\n'; while [ ! -e go ]; do sleep 0.02; done; timeout --foreground 1 '$ZT' /p50 Hello"
wait_for "two"
cursor_before=$(cursor)
touch "$WORK/go"
expect_eq "status of zt ended by timeout" "$(status)" 124
expect_eq "cursor after zt ended by timeout" "$(cursor)" "$cursor_before"
screen | grep -qF "Hello" || fail "the box is gone"

# A beep written to a pipe whose reader has gone ends nothing: the error
# box still waits, and the status is the program's own.
start_pane 80 25 "sh -c '\"\$0\" no-such-menu; echo \$? > code' '$KORVEN' | true"
wait_for "Couldn't Find"
keys Enter
for _ in $(seq 100); do [ -s "$WORK/code" ] && break; sleep 0.05; done
expect_eq "status after a beep into a closed pipe" "$(cat "$WORK/code")" 0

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

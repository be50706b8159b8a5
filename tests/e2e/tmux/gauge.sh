# zt's gauge in a real terminal: the bar follows the lines a script writes
# into zt's standard input one at a time (each step shows while zt waits
# for the next), a line that is no number replaces the text, and zt ends
# with 0 when the input ends, its box left on the screen.
. "$(dirname "$0")/lib.sh"

mkfifo "$WORK/steps"
start_pane 80 25 "'$ZT' 'Copying files' /m < steps"
exec 3> "$WORK/steps"
wait_for "0%"
# The box is 30 cells wide for the bar: rows 11-16, the bar on row 14
# from column 26 to 55 (0-based: 25 to 54).
bar_row() { screen | sed -n 14p; }
expect_eq "the bar at 0" "$(bar_row)" "$(printf '%22s║%17s0%%%15s║' '' '' '')"
for step in 10 50 100; do
    echo "$step" >&3
    wait_for "$step%"
done
# The filled cells have the line's colours turned round: grey behind.
case $(screen_colours | sed -n 14p) in
*"$(printf '\033')[47m"*) ;;
*) fail "the full bar is not grey: $(screen_colours | sed -n 14p)" ;;
esac
echo "All copied" >&3
wait_for "All copied"
exec 3>&-
expect_eq "status of the gauge" "$(status)" 0
screen | grep -qF "100%" || fail "the box did not stay"

# A script's pipe, and a gauge without standard input (the terminal).
start_pane 80 25 "for i in 25 75; do echo \$i; done | '$ZT' Working /m"
expect_eq "status of a piped gauge" "$(status)" 0
screen | grep -qF "75%" || fail "the piped gauge did not reach 75"
start_pane 80 25 "'$ZT' Working /m"
wait_for "Invalid Parameter!  /m"
keys Enter
expect_eq "status of a gauge without input" "$(status)" 0

# While zt waits on its input the terminal's Ctrl-C works: it ends the
# whole pipeline, and the terminal is back in its mode.
start_pane 80 25 "trap : INT; stty -g > before; sleep 30 | '$ZT' Working /m; s=\$?; stty -g > after; (exit \$s)"
wait_for "0%"
keys C-c
expect_eq "status of the gauge after Ctrl-C" "$(status)" 130
expect_eq "terminal mode after Ctrl-C" "$(cat "$WORK/after")" "$(cat "$WORK/before")"

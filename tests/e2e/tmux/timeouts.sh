# Countdowns in a real terminal: a menu's timeout line ends the menu by
# itself with the option under the bar (its default line's), and zt's
# timed query ends with its default key's answer. Each run is only waited
# for: no time is measured.
. "$(dirname "$0")/lib.sh"

printf ':menu\noption,Edit\noption,Print\noption,Send\ndefault,3\ntimeout,1\n:end_menu\n' > "$WORK/timed.mnu"
start_pane 80 25 "'$KORVEN' timed.mnu"
wait_for "Send"
expect_eq "status of the timed menu" "$(status)" 3
expect_eq "screen and cursor after the timed menu" "$(t display -p -t e2e '#{alternate_on},#{cursor_flag}')" "0,1"

# The countdown shows in the frame, and the first key stops it: the menu
# then waits, and Enter chooses the option under the bar.
printf ':menu\noption,Edit\noption,Print\ntimeout,30\n:end_menu\n' > "$WORK/long.mnu"
start_pane 80 25 "'$KORVEN' long.mnu"
wait_for "═ 30 ═"
keys Down
wait_for "╚═══════════╝"
keys Enter
expect_eq "status after a key stopped the countdown" "$(status)" 2

# zt: the box stays, its frame whole again, and the exit status is the
# default key's number.
start_pane 80 25 "'$ZT' /w1 /dN /qYN 'Save the file?'"
wait_for "Save the file?"
expect_eq "status of the timed query" "$(status)" 2
screen | grep -qF "╚══════════════════╝" || fail "zt's frame is not whole after the countdown"

# A stop does not stop the clock of a countdown: stopped (SIGSTOP, or
# SIGTSTP under a shell with job control) for longer than the time left,
# then continued, the menu is back with the count where it was, and only
# then runs out.
printf ':menu\noption,Edit\noption,Print\ndefault,2\ntimeout,3\n:end_menu\n' > "$WORK/short.mnu"
start_pane 80 25 "'$KORVEN' short.mnu & echo \$! > pid; wait \$!"
wait_for "═ 2 ═"
kill -STOP "$(cat "$WORK/pid")"
sleep 4
kill -CONT "$(cat "$WORK/pid")"
wait_for "═ 1 ═"
expect_eq "status after a stop and a continue" "$(status)" 2

start_pane 80 25 "set -m; sh -c 'echo \$\$ > pid; exec \"\$@\"' sh '$KORVEN' short.mnu; echo \$? > stopped; while [ ! -e go ]; do sleep 0.02; done; fg"
wait_for "═ 2 ═"
kill -TSTP "$(cat "$WORK/pid")"
for _ in $(seq 100); do [ -s "$WORK/stopped" ] && break; sleep 0.05; done
expect_eq "korven stopped" "$(cat "$WORK/stopped")" 148
sleep 4
touch "$WORK/go"
wait_for "═ 1 ═"
expect_eq "status after a stop and fg" "$(status)" 2

# A timed menu on a pane too small to show the bar's option and the count
# does not count down: it waits for a key. On one that shows both, it
# counts. (26 options: two columns of 13, the bar's option 13 at the
# bottom of the first.)
{
    printf ':menu\ndefault,13\ntimeout,1\n'
    for n in $(seq 26); do printf 'option,Option %s\n' "$n"; done
    printf ':end_menu\n'
} > "$WORK/many.mnu"
start_pane 60 10 "'$KORVEN' many.mnu"
wait_for "Option 1 "
sleep 2
[ -s "$WORK/status" ] && fail "the menu chose an option it did not show"
keys Escape
expect_eq "status after Esc on the small pane" "$(status)" 0
start_pane 60 20 "'$KORVEN' many.mnu"
wait_for "Option 13"
expect_eq "status of the timed menu on a pane that shows it" "$(status)" 13

# zt's count on a box too narrow for " 9999 ": it shows without blanks.
start_pane 80 25 "'$ZT' /w9999 /dY /qYN x"
wait_for "║  x  ║"
for _ in $(seq "$POLLS"); do screen | grep -q "╚99[0-9][0-9]═╝" && break; sleep 0.05; done
screen | grep -q "╚99[0-9][0-9]═╝" || fail "no count in the narrow box's frame"
keys y
expect_eq "status of the narrow timed query" "$(status)" 1

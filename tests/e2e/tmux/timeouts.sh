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

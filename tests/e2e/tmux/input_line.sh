# zt's input line in a real terminal: the answer captured by a command
# substitution while the box shows on the terminal, Esc giving nothing,
# and the eval form setting exactly what was typed, shell syntax and all,
# without running any of it.
. "$(dirname "$0")/lib.sh"

start_pane 80 25 "name=\$('$ZT' 'Your name?' /i); s=\$?; printf '%s|%s' \"\$name\" \$s > answer"
wait_for "Your name?"
keys -l "Ada"
keys Enter
expect_eq "status" "$(status)" 0
expect_eq "the captured name and status" "$(cat "$WORK/answer")" "Ada|1"

start_pane 80 25 "name=\$('$ZT' 'Your name?' /i); s=\$?; printf '%s|%s' \"\$name\" \$s > answer"
wait_for "Your name?"
keys -l "Ada"
keys Escape
status > /dev/null
expect_eq "Esc: nothing and 0" "$(cat "$WORK/answer")" "|0"

# Whatever is typed, eval sets the variable to it and runs nothing else.
typed='a'"'"'b $(touch ran) `touch ran2` ; & | < > ^ % ! " \ *'
start_pane 80 25 "eval \"\$('$ZT' 'Your name?' /i /nNAME)\"; printf '%s' \"\$NAME\" > answer"
wait_for "Your name?"
keys -l "$typed"
keys Enter
status > /dev/null
expect_eq "the variable eval set" "$(cat "$WORK/answer")" "$typed"
[ -e "$WORK/ran" ] || [ -e "$WORK/ran2" ] && fail "eval ran part of the answer"

# The password form shows stars; the answer is the text.
start_pane 80 25 "'$ZT' 'Password?' '/i*' > answer"
wait_for "Password?"
keys -l "secret"
wait_for "******"
screen | grep -qF "secret" && fail "the password shows"
keys Enter
expect_eq "status of the password" "$(status)" 1
expect_eq "the password" "$(cat "$WORK/answer")" "secret"

# korven in a GNU screen window (TERM=screen) inside the tmux pane: a
# lone Esc ends the menu at once, and the keys typed after it reach the
# shell whole. screen holds a lone Esc back while the window has mouse
# reporting on, so under it the menu leaves the mouse off.
. "$(dirname "$0")/lib.sh"

command -v screen >/dev/null || fail "GNU screen is not installed (tools/deps.sh lists it)"
mkdir -m 700 "$WORK/screens"
# Without autodetach the session ends with the test's tmux server; with
# altscreen, screen's alternate screen is on (its default is off, and then
# the menu stays in the window after the end, as any full-screen
# program's would).
printf 'startup_message off\nautodetach off\naltscreen on\n' > "$WORK/screenrc"
printf '%s\n' "'$KORVEN' '$FIXTURES/esc_leaves.mnu'; echo \"korven: \$?\"; exec sh" > "$WORK/inner.sh"
start_pane 80 25 "SCREENDIR='$WORK/screens' screen -c '$WORK/screenrc' sh inner.sh"
wait_for "Esc leaves"
expect_eq "mouse mode under screen" "$(t display -p -t e2e '#{mouse_any_flag}')" 0
keys Escape
wait_for "korven: 0"
keys "echo abc" Enter
wait_for "abc"
screen | grep -qx "abc" || fail "the shell did not get 'echo abc' whole"

# The same menu, a key after Esc typed at once: Esc alone ends the menu
# and the key reaches the shell, not korven.
keys "'$KORVEN' '$FIXTURES/esc_leaves.mnu'; echo \"again: \$?\"" Enter
wait_for "Esc leaves"
keys Escape
wait_for "again: 0"
keys "echo def" Enter
wait_for "def"
screen | grep -qx "def" || fail "the shell did not get 'echo def' whole"
keys "exit" Enter

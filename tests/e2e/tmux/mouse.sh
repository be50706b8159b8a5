# The mouse in a real terminal: reports turned on only while a menu or a
# dialog box waits, clicks and the wheel sent as the terminal sends them,
# and the mouse mode off again after every way out.
. "$(dirname "$0")/lib.sh"

mouse_modes() { t display -p -t e2e '#{mouse_standard_flag},#{mouse_sgr_flag}'; }

# send_bytes TEXT: TEXT (printf escapes) as the terminal's input, byte by byte.
send_bytes() { keys -H $(printf "$1" | od -An -tx1); }

# click_on TEXT: a click with the left button on the first character of
# TEXT where the pane shows it (columns counted in characters: the frame's
# glyphs are one character each, however many bytes).
click_on() {
    at=$(screen | sed 's/[^ -~]/#/g' | awk -v text="$1" 'index($0, text) { print index($0, text) ";" NR; exit }')
    [ -n "$at" ] || fail "no '$1' to click on"
    send_bytes "\033[<0;${at}M"
}

expect_mouse_off() {
    expect_eq "mouse mode after $1" "$(mouse_modes)" "0,0"
}

# The menu of main.mnu: Edit a file, Print, Send mail, Quit on rows 12-15,
# the labels from column 35; the frame from row 9 to 16.
# input once the menu shows | exit status
while IFS='|' read -r input want; do
    start_pane 80 25 "'$KORVEN' '$FIXTURES/main.mnu'"
    wait_for "Send mail"
    expect_eq "mouse mode while the menu waits" "$(mouse_modes)" "1,1"
    for bytes in $input; do
        send_bytes "$bytes"
        sleep 0.05
    done
    expect_eq "status after $input" "$(status)" "$want"
    expect_mouse_off "$input"
done <<'CASES'
\033[<0;35;14M|3
\033[<0;46;12M|1
\033[<4;40;15M|4
\033[<65;1;1M \033[<65;1;1M \r|3
\033[<64;1;1M \r|4
\033[M\040\103\056|3
\033[<0;35;9M \033[<0;35;16M \033[<0;1;1M \033[<2;35;13M \033[<0;35;13m q|4
CASES

# A signal while the menu waits, and the mouse mode goes with the rest.
start_pane 80 25 "'$KORVEN' '$FIXTURES/main.mnu' & echo \$! > pid; wait \$!"
wait_for "Send mail"
expect_eq "mouse mode before SIGTERM" "$(mouse_modes)" "1,1"
kill -TERM "$(cat "$WORK/pid")"
expect_eq "status after SIGTERM" "$(status)" 143
expect_mouse_off "SIGTERM"

# Stopped by SIGTSTP, korven leaves the shell a terminal without mouse
# reporting; continued with fg, the menu has the mouse again.
start_pane 80 25 "set -m; sh -c 'echo \$\$ > pid; exec \"\$@\"' sh '$KORVEN' '$FIXTURES/main.mnu'; echo \$? > stopped; while [ ! -e go ]; do sleep 0.02; done; fg"
wait_for "Send mail"
kill -TSTP "$(cat "$WORK/pid")"
for _ in $(seq 100); do [ -s "$WORK/stopped" ] && break; sleep 0.05; done
expect_eq "korven stopped" "$(cat "$WORK/stopped")" 148
expect_mouse_off "the stop"
touch "$WORK/go"
wait_for "Send mail"
sleep 0.2
expect_eq "mouse mode after fg" "$(mouse_modes)" "1,1"
send_bytes '\033[<0;35;13M'
expect_eq "status after fg and a click" "$(status)" 2
expect_mouse_off "the end after fg"

# zt's error box takes a click on OK (rows 13-15 around column 40); zt's
# pause for a key is no menu and does not turn the mouse on.
start_pane 80 25 "'$ZT' /x 'Some text'"
wait_for "OK"
expect_eq "mouse mode while the error box waits" "$(mouse_modes)" "1,1"
send_bytes '\033[<0;40;20M'
sleep 0.2
[ -s "$WORK/status" ] && fail "a click below the error box closed it"
send_bytes '\033[<0;40;14M'
expect_eq "status after a click on OK" "$(status)" 0
expect_mouse_off "the error box"

start_pane 80 25 "'$ZT' /p0 'Waiting'"
wait_for "Waiting"
sleep 0.2
expect_eq "mouse mode during zt's pause" "$(mouse_modes)" "0,0"
keys x
expect_eq "status after the pause" "$(status)" 0

# examples/tools.sh, by the mouse alone: Disk tools, Copy a floppy, then
# Exit in the start menu again.
start_pane 80 25 "KORVEN='$KORVEN' sh '$EXAMPLES/tools.sh' > said"
wait_for "Disk tools"
click_on "Disk tools"
wait_for "Copy a floppy"
click_on "Copy a floppy"
wait_for "Games"
click_on "Exit"
expect_eq "status of tools.sh" "$(status)" 0
expect_eq "what tools.sh said" "$(cat "$WORK/said")" "disk: option 3"
expect_mouse_off "tools.sh"

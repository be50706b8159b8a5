# korven leaves the terminal exactly as it found it, at every size; its
# canvas is centred on a larger terminal, clipped on a smaller one, and
# follows a resize.
. "$(dirname "$0")/lib.sh"

before_and_after() {  # COLS ROWS
    start_pane "$1" "$2" "printf '\033[31mred\033[0m and \033[1;44mbold on blue\033[0m\nsecond line\n'; while [ ! -e go ]; do sleep 0.02; done; '$KORVEN' '$FIXTURES/main.mnu'"
    wait_for "second line"
    before=$(screen_colours)
    cursor_before=$(cursor)
    touch "$WORK/go"
    wait_for "Send mail"
    menu_at=$(position "Main menu")
    keys s
    expect_eq "status at $1x$2" "$(status)" 3
    expect_eq "screen after korven at $1x$2" "$(screen_colours)" "$before"
    expect_eq "cursor after korven at $1x$2" "$(cursor)" "$cursor_before"
}

before_and_after 80 25
at_80x25=$menu_at
before_and_after 80 24
expect_eq "menu on 80x24" "$menu_at" "$at_80x25"
before_and_after 132 43
set -- $at_80x25
expect_eq "menu centred on 132x43" "$menu_at" "$(($1 + 9)) $(($2 + 26))"

# A resize redraws the menu, centred on the new size.
start_pane 80 25 "'$KORVEN' '$FIXTURES/main.mnu'"
wait_for "Send mail"
t resize-window -t e2e -x 132 -y 43
sleep 0.3
set -- $at_80x25
expect_eq "menu after a resize" "$(position "Main menu")" "$(($1 + 9)) $(($2 + 26))"
keys Enter
expect_eq "status after a resize" "$(status)" 1

# A terminal without an alternate screen (the Linux console; here a pane
# that ignores the switch): korven draws the cells under its menu again
# before it ends, so that the menu does not stay on the screen.
start_pane 80 25 "while [ ! -e go ]; do sleep 0.02; done; TERM=linux '$KORVEN' '$FIXTURES/main.mnu'"
t set-option -w -t e2e alternate-screen off
touch "$WORK/go"
wait_for "Send mail"
keys s
expect_eq "status without an alternate screen" "$(status)" 3
wait_gone "Send mail"

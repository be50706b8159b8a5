# Terminals other than a colour one of 80 x 25: smaller ones (the canvas
# follows the drawing so that a menu that fits is whole), NO_COLOR (no
# colour in what the terminal shows) and TERM=dumb (no screen at all).
. "$(dirname "$0")/lib.sh"

# The rows of main.mnu's menu as they show when whole.
whole_menu() {
    screen | grep -qF "║   Send mail     ║" || fail "$1: the menu is not whole"
    screen | grep -qF "╔═════════════════╗" || fail "$1: the menu's top is cut"
    screen | grep -qF "╚═════════════════╝" || fail "$1: the menu's bottom is cut"
}

# cols x rows: the menu is whole, and a key still chooses.
for size in "50 20" "23 12" "80 24"; do
    set -- $size
    start_pane "$1" "$2" "'$KORVEN' '$FIXTURES/main.mnu'"
    wait_for "Send mail"
    whole_menu "$1 x $2"
    keys s
    expect_eq "status on $1 x $2" "$(status)" 3
done

# On 50 x 20 the menu stands at column 16; a click there chooses.
start_pane 50 20 "'$KORVEN' '$FIXTURES/main.mnu'"
wait_for "Send mail"
row=$(screen | grep -nF "Send mail" | cut -d: -f1)
keys -H $(printf "\033[<0;20;${row}M" | od -An -tx1)
expect_eq "status after a click on 50 x 20" "$(status)" 3

# Smaller than the menu: its top left part, and the keys still work.
start_pane 16 6 "'$KORVEN' '$FIXTURES/main.mnu'"
wait_for "Main"
screen | grep -qF "╔═══" || fail "16 x 6: the menu's top left is not shown"
keys q
expect_eq "status on 16 x 6" "$(status)" 4

# Made smaller while the menu shows, and larger again.
start_pane 80 25 "'$KORVEN' '$FIXTURES/main.mnu'"
wait_for "Send mail"
t resize-window -t e2e -x 40 -y 14
sleep 0.3
whole_menu "after a resize to 40 x 14"
t resize-window -t e2e -x 80 -y 25
sleep 0.3
whole_menu "after a resize back to 80 x 25"
keys q
expect_eq "status after the resizes" "$(status)" 4

# NO_COLOR: the same screen in reverse video, bright and normal text only.
# Set but empty, it changes nothing.
start_pane 80 25 "NO_COLOR=1 '$KORVEN' '$FIXTURES/main.mnu'"
wait_for "Send mail"
mono=$(screen)
for p in $(colour_params); do
    case $p in 0|1|4|5|7|2[2-7]|39|49|'') ;; *) fail "NO_COLOR: the pane shows colour $p" ;; esac
done
colour_params | grep -qx 7 || fail "NO_COLOR: no reverse video for the bar"
keys q
expect_eq "status with NO_COLOR" "$(status)" 4

start_pane 80 25 "NO_COLOR= '$KORVEN' '$FIXTURES/main.mnu'"
wait_for "Send mail"
expect_eq "text with NO_COLOR and without" "$(screen)" "$mono"
colour_params | grep -qx "44" || fail "NO_COLOR set empty: the menu lost its blue"
keys q
expect_eq "status with NO_COLOR empty" "$(status)" 4

# zt with NO_COLOR: the box in no colour either.
start_pane 80 25 "NO_COLOR=yes '$ZT' /q~YN 'Save?' '~Yes ~No'"
wait_for "Save?"
for p in $(colour_params); do
    case $p in 0|1|4|5|7|2[2-7]|39|49|'') ;; *) fail "NO_COLOR: zt shows colour $p" ;; esac
done
keys y
expect_eq "status of zt with NO_COLOR" "$(status)" 1

# TERM=dumb: a message, the exit without a terminal, nothing drawn.
for program in "$KORVEN" "$ZT"; do
    start_pane 80 25 "stty -g > before; TERM=dumb '$program' '$FIXTURES/main.mnu' 2> err; s=\$?; stty -g > after; (exit \$s)"
    expect_eq "status of $(basename "$program") with TERM=dumb" "$(status)" 0
    grep -qF "TERM=dumb" "$WORK/err" || fail "no message for TERM=dumb: $(cat "$WORK/err")"
    expect_terminal_back "TERM=dumb"
done

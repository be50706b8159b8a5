#!/bin/sh
# korven and zt in one real terminal emulator under Xvfb, at 80 x 25 in
# DejaVu Sans Mono: the menu and the box as the screenshot shows them
# (each cell's background, the double frame's strokes, glyphs' ink),
# keys, the wheel and a click from xdotool, a grow and a shrink, the exit
# statuses, and the shell's screen after the menu.
#   emulator.sh NAME    (xterm, urxvt, st, vte, kitty, alacritty, screen,
#                        screen-bce, tmux)
# GNU screen and tmux run inside xterm. A missing emulator fails.
set -u
NAME=$1
: "${KORVEN:?}" "${ZT:?}" "${FIXTURES:?}"
HERE=$(cd "$(dirname "$0")" && pwd)
ROWS=25 COLS=80
WORK=$(mktemp -d "${TMPDIR:-/tmp}/emulator_$NAME.XXXXXX")
PIDS=""

# The multiplexer's server first: once its terminal has gone it would
# stay on, detached.
cleanup() {
    [ "$NAME" = tmux ] && TMUX_TMPDIR="$WORK" tmux -L emulators kill-server 2>/dev/null
    [ "${NAME%-bce}" = screen ] && SCREENDIR="$WORK/screens" screen -S emulators -X quit >/dev/null 2>&1
    for pid in $PIDS; do kill "$pid" 2>/dev/null; done
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE

fail() {
    echo "$NAME: $*" >&2
    [ -s "$WORK/shot.xwd" ] && cp "$WORK/shot.xwd" "${TMPDIR:-/tmp}/emulator_$NAME.failed.xwd" &&
        echo "$NAME: last screenshot in ${TMPDIR:-/tmp}/emulator_$NAME.failed.xwd" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || fail "$1 is not installed (tools/deps.sh installs it)"
}
for tool in Xvfb xdotool xwd python3; do need "$tool"; done

# A display of its own: Xvfb picks a free number and says which.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
PIDS="$!"
i=0
until [ -s "$WORK/display" ]; do
    i=$((i + 1))
    [ $i -gt 200 ] && fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    sleep 0.05
done
DISPLAY=:$(cat "$WORK/display")
export DISPLAY
i=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -gt 200 ] && fail "display $DISPLAY does not answer: $(cat "$WORK/xvfb.log")"
    sleep 0.05
done

export KORVEN ZT FIXTURES LC_ALL=C.UTF-8 NO_AT_BRIDGE=1
unset COLORTERM TMUX STY
TITLE="emulator-test-$NAME"
SHELL_BG=white SHELL_FG=black  # the shell's colours, as each emulator is told
WHEEL=yes
MOUSE=yes
SESSION="$HERE/session.sh $WORK"
FONT_XFT="DejaVu Sans Mono:pixelsize=15"
# xterm running the rest of the arguments (it replaces the subshell that
# runs it in the background, so that its process id is the one to end).
xterm_with() {
    exec xterm -fa "DejaVu Sans Mono" -fs 11 -geometry ${COLS}x$ROWS+0+0 -fg black -bg white -T "$TITLE" -e "$@"
}
case $NAME in
xterm) need xterm; set -- xterm_with sh $SESSION ;;
urxvt) need urxvt; set -- urxvt +sb -fn "xft:$FONT_XFT" -geometry ${COLS}x$ROWS+0+0 -fg black -bg white \
    -title "$TITLE" -e sh $SESSION ;;
st) need stterm; SHELL_BG=black SHELL_FG=white  # its own colours: no option sets them
    set -- stterm -f "$FONT_XFT" -g ${COLS}x$ROWS+0+0 -t "$TITLE" -e sh $SESSION ;;
vte) set -- /usr/bin/python3 "$HERE/vte_terminal.py" "$TITLE" $ROWS $COLS "DejaVu Sans Mono 11" sh $SESSION ;;
kitty) need kitty; export LIBGL_ALWAYS_SOFTWARE=1
    set -- kitty --config NONE -o "font_family=DejaVu Sans Mono" -o font_size=11 \
        -o initial_window_width=${COLS}c -o initial_window_height=${ROWS}c -o foreground=black \
        -o background=white -o cursor_blink_interval=0 -o placement_strategy=top-left \
        -o window_padding_width=0 -T "$TITLE" sh $SESSION ;;
alacritty) need alacritty; export LIBGL_ALWAYS_SOFTWARE=1 WHEEL=no
    set -- alacritty -o window.dimensions.columns=$COLS -o window.dimensions.lines=$ROWS \
        -o "font.normal.family=DejaVu Sans Mono" -o font.size=11 \
        -o "colors.primary.foreground='#000000'" -o "colors.primary.background='#ffffff'" \
        -o cursor.blinking=Never -t "$TITLE" -e sh $SESSION ;;
screen|screen-bce) need xterm; need screen
    mkdir -m 700 "$WORK/screens"
    # Its own TERM, and the alternate screen (off by default: then the
    # menu stays on the window after the end, as any full-screen program's);
    # screen-bce: erasing in the background colour, where screen shows
    # the cells that an erase of characters blanked dotted.
    printf 'term %s\nstartup_message off\naltscreen on\n' "$NAME" > "$WORK/screenrc"
    [ "$NAME" = screen-bce ] && echo "defbce on" >> "$WORK/screenrc"
    export SCREENDIR="$WORK/screens"
    # korven leaves the mouse off under GNU screen: in every mouse mode
    # screen holds a lone Esc back until the next key.
    MOUSE=no
    set -- xterm_with screen -S emulators -c "$WORK/screenrc" sh $SESSION ;;
tmux) need xterm; need tmux; export TMUX_TMPDIR="$WORK"
    # No status line from the start: the pane is the whole window.
    echo "set -g status off" > "$WORK/tmux.conf"
    set -- xterm_with tmux -L emulators -f "$WORK/tmux.conf" new-session "sh $SESSION" ;;
*) fail "no such emulator" ;;
esac
"$@" >"$WORK/emulator.log" 2>&1 &
PIDS="$! $PIDS"

i=0
until WINDOW=$(xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -1) && [ -n "$WINDOW" ]; do
    i=$((i + 1))
    [ $i -gt 300 ] && fail "no window came up on $DISPLAY: $(cat "$WORK/emulator.log")"
    sleep 0.05
done

shot() { xwd -id "$WINDOW" -silent > "$WORK/shot.xwd"; }
# Every check on a new screenshot; the failures printed.
cells() { shot && python3 "$HERE/cells.py" "$WORK/shot.xwd" $ROWS $COLS "$@"; }
# Up to 30 seconds (on a busy machine) for the screen to pass the checks.
wait_screen() {
    what=$1
    shift
    i=0
    until cells "$@" >"$WORK/why" 2>&1; do
        i=$((i + 1))
        [ $i -gt 300 ] && fail "$what: $(cat "$WORK/why")"
        sleep 0.1
    done
}
# Up to 15 seconds for a file that the session writes.
wait_file() {
    i=0
    until [ -s "$WORK/$1" ]; do
        i=$((i + 1))
        [ $i -gt 150 ] && fail "no $1 after 15 s"
        sleep 0.1
    done
}
expect_status() {
    wait_file "$1"
    [ "$(cat "$WORK/$1")" = "$2" ] || fail "$1: status $(cat "$WORK/$1"), not $2"
}
keys() { xdotool windowfocus --sync "$WINDOW" key --delay 30 "$@"; }
# A press of a mouse button (the left one unless told: 5 is the wheel
# turned down) on the centre of a cell, from the window's size.
click() {  # ROW COL [BUTTON]
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    cw=$((WIDTH / COLS)) ch=$((HEIGHT / ROWS))
    x=$(((WIDTH - COLS * cw) / 2 + $2 * cw + cw / 2)) y=$(((HEIGHT - ROWS * ch) / 2 + $1 * ch + ch / 2))
    xdotool mousemove --window "$WINDOW" "$x" "$y" sleep 0.1 click "${3:-1}"
}

# The menu (fixtures/main.mnu): its window on rows 7-16, columns 28-49,
# blue; the double frame yellow from (8,30) to (15,48); the bar on row 11.
check_menu() {  # WHAT
    wait_screen "$1" "bg 0 0 black" "bg 24 79 black" "bg 7 27 black" "bg 17 28 black" "bg 6 40 black" \
        "area 7 28 16 49 blue 11 31 47" "area 11 31 11 47 cyan" "ink 8 30 yellow" "ink 8 40 yellow" \
        "double 8 30" "double 8 48" "double 15 30" "double 15 48" "ink 9 35 white" "ink 12 34 red" \
        "ink 11 34 blue" "blank 7 40" "blank 9 32" "blank 13 45" "blank 16 29" "blank 14 40" "blank 3 3"
}

check_menu "the menu drawn"

# Grown, shrunk below the grown menu's rows (but not below the shell's
# cursor) and back, with the menu up: xterm scrolls its main screen to
# keep the alternate screen's cursor row in view, so a cursor left low
# would cost the shell's top lines, which the check after the menu sees.
# The new size in pixels from the cell's, as not every emulator gives X
# its cell size as a size hint.
resize() {  # COLS ROWS CHECK
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    cw=$((WIDTH / COLS)) ch=$((HEIGHT / ROWS))
    width=$((WIDTH - COLS * cw + $1 * cw)) height=$((HEIGHT - ROWS * ch + $2 * ch))
    COLS=$1 ROWS=$2
    xdotool windowsize "$WINDOW" "$width" "$height"
    wait_screen "the menu at $1 x $2" "$3"
}
case $NAME in
xterm|urxvt|st|vte|kitty|alacritty)
    resize 100 40 "area 18 41 18 57 cyan"
    resize 60 22 "area 11 31 11 47 cyan"
    resize 80 25 "area 11 31 11 47 cyan"
    check_menu "the menu after the resizes" ;;
esac

keys Down Down
wait_screen "the bar two rows down" "area 13 31 13 47 cyan" "area 11 31 11 47 blue"
keys Return
expect_status korven_keys 3

check_menu "the menu drawn again"
if [ "$MOUSE" = no ]; then
    # The click reaches nothing: the menu stays, and Quit's hotkey ends it.
    echo "$NAME: no mouse: korven leaves it off here"
    click 14 35
    check_menu "the menu after a click without the mouse"
    keys q
elif [ "$WHEEL" = yes ]; then
    click 12 40 5
    wait_screen "the bar after the wheel" "area 12 31 12 47 cyan" "area 11 31 11 47 blue"
    click 14 35
else
    echo "$NAME: the wheel is not checked: xdotool's wheel reaches no program in it under Xvfb"
    click 14 35
fi
expect_status korven_click 4

# The shell's screen back as it was: its lines across where the menu stood.
wait_file shell.ready
wait_screen "the shell's screen after the menu" "area 0 0 19 79 $SHELL_BG" "area 21 0 24 79 $SHELL_BG" \
    "ink 0 0 $SHELL_FG" "ink 7 30 $SHELL_FG" "ink 11 40 $SHELL_FG" "ink 16 49 $SHELL_FG" "ink 19 58 $SHELL_FG" \
    "blank 19 60"
touch "$WORK/shell.go"

# zt's box on the normal screen: rows 10-15, columns 28-50.
wait_screen "zt's box" "area 10 28 15 50 blue" "double 10 28" "double 10 50" "double 15 28" \
    "double 15 50" "ink 12 31 white" "ink 9 30 $SHELL_FG" "ink 16 30 $SHELL_FG"
keys y
expect_status zt_key 1
echo "$NAME: the menu, keys, a click, the exit statuses, the shell's screen after it and zt's box are right"

# zt draws on the normal screen: its box stays after it ends, the text
# around it too, and the cursor is back where it stood, shown again.
. "$(dirname "$0")/lib.sh"

esc=$(printf '\033')

for size in "80 25" "80 24" "132 43"; do
    set -- $size
    start_pane "$1" "$2" "printf 'first line\nsecond line\n'; while [ ! -e go ]; do sleep 0.02; done; '$ZT' Hello"
    wait_for "second line"
    cursor_before=$(cursor)
    touch "$WORK/go"
    expect_eq "status at $1x$2" "$(status)" 0
    # One text of five characters: box rows 11-15, columns 35-45, the text
    # on row 13 from column 38, on any terminal (the canvas is at the top left).
    expect_eq "box line at $1x$2" "$(screen | sed -n 11p)" "$(printf '%34s' '')╔═════════╗"
    expect_eq "text line at $1x$2" "$(screen | sed -n 13p)" "$(printf '%34s' '')║  Hello  ║"
    expect_eq "text above at $1x$2" "$(screen | sed -n 2p)" "second line"
    expect_eq "cursor after zt at $1x$2" "$(cursor)" "$cursor_before"
done

# The colours: a yellow double frame on blue, the text in white.
line=$(screen_colours | sed -n 13p)
case $line in
*"${esc}[93m${esc}[44m║"*"${esc}[97m"*Hello*) ;;
*) fail "colours of the text line: $line" ;;
esac

# A cursor low on a tall terminal goes back there, below the canvas.
start_pane 132 43 "i=0; while [ \$i -lt 35 ]; do echo line \$i; i=\$((i+1)); done; while [ ! -e go ]; do sleep 0.02; done; '$ZT' /s 'Low cursor'"
wait_for "line 34"
cursor_before=$(cursor)
touch "$WORK/go"
expect_eq "status" "$(status)" 0
expect_eq "cursor below the canvas" "$(cursor)" "$cursor_before"
screen | grep -qF "Low cursor" || fail "no box"

# Without a UTF-8 locale the frame is drawn in ASCII.
start_pane 80 25 "LC_ALL=C '$ZT' Hello"
expect_eq "status" "$(status)" 0
expect_eq "ASCII frame" "$(screen | sed -n 11p)" "$(printf '%34s' '')+---------+"
expect_eq "ASCII text line" "$(screen | sed -n 13p)" "$(printf '%34s' '')|  Hello  |"

# In 24-bit colour, the VGA palette: yellow FFFF55 on blue 0000AA, white text.
start_pane 80 25 "COLORTERM=truecolor '$ZT' Hello"
expect_eq "status" "$(status)" 0
line=$(screen_colours | sed -n 13p)
case $line in
*"${esc}[38;2;255;255;85m${esc}[48;2;0;0;170m║"*"${esc}[38;2;255;255;255mHello"*) ;;
*) fail "24-bit colours of the text line: $line" ;;
esac

# A text argument in UTF-8 shows its accented letters, each one cell wide:
# the box is as wide as for plain letters.
start_pane 80 25 "'$ZT' 'Grüße'"
expect_eq "status" "$(status)" 0
expect_eq "accented text line" "$(screen | sed -n 13p)" "$(printf '%34s' '')║  Grüße  ║"

# Over a slow link the terminal's answer to the cursor query comes after
# zt has stopped waiting for it: the box still stands where it was asked
# for, nothing scrolls, the late answer is not taken for keys, and the
# cursor still goes back where it stood.
start_pane 80 25 "i=0; while [ \$i -lt 30 ]; do echo line \$i; i=\$((i+1)); done; while [ ! -e go ]; do sleep 0.02; done; '$SLOW_LINK' 400 0 '$ZT' /r1 /c1 /q12yn Hi"
wait_for "line 29"
cursor_before=$(cursor)
touch "$WORK/go"
wait_for "Hi"
keys y
expect_eq "status on a slow link" "$(status)" 3
expect_eq "cursor after zt on a slow link" "$(cursor)" "$cursor_before"
expect_eq "box top on a slow link" "$(screen | sed -n 1p)" "╔══════╗"
expect_eq "text line on a slow link" "$(screen | sed -n 3p)" "║  Hi  ║"
expect_eq "line below the box on a slow link" "$(screen | sed -n 6p)" "line 11"
expect_eq "last line on a slow link" "$(screen | sed -n 24p)" "line 29"

# Over a slow line the answer comes a byte at a time and is still coming
# in when the wait ends: zt waits for the rest of it, which is then not
# taken for keys (here 1, an answer of the query).
start_pane 80 25 "'$SLOW_LINK' 180 15 '$ZT' '/q1R;yn' Hi"
wait_for "Hi"
keys y
expect_eq "status on a slow line" "$(status)" 4

# A resize while zt waits for the answer (a slow link again): the box is
# laid on the new size, moved so that it is whole (the canvas's right edge
# on the terminal's).
start_pane 80 25 "'$SLOW_LINK' 400 0 '$ZT' /c55 Hello"
sleep 0.1
t resize-window -t e2e -x 60 -y 25
expect_eq "status after a resize in the wait" "$(status)" 0
expect_eq "box line after a resize in the wait" "$(screen | sed -n 11p)" "$(printf '%34s' '')╔═════════╗"
expect_eq "text line after a resize in the wait" "$(screen | sed -n 13p)" "$(printf '%34s' '')║  Hello  ║"

# On a 40 x 12 terminal the box is whole, placed by korven's rule (centred
# where it does not fit at its place on the 80 x 25 screen), and the shell
# goes on where its cursor stood.
start_pane 40 12 "echo first line; '$ZT' 'A box on a small terminal' 'second line'; echo after"
wait_for "after"
expect_eq "the box's top on 40 x 12" "$(screen | sed -n 4p)" "    ╔═════════════════════════════╗"
expect_eq "the box's text on 40 x 12" "$(screen | sed -n 6p)" "    ║  A box on a small terminal  ║"
expect_eq "the box's bottom on 40 x 12" "$(screen | sed -n 9p)" "    ╚═════════════════════════════╝"
expect_eq "the shell after zt on 40 x 12" "$(screen | sed -n 2p)" "after"

# Where the hidden cursor rests while a program waits (screen readers and
# braille displays follow it): on the bar's option in korven's menu, at
# any size and after each move, on the current button of a dialog box,
# and inside zt's box.
. "$(dirname "$0")/lib.sh"

# cell TEXT: "row col" of TEXT's first cell, counted in characters (the
# frame's glyphs are several bytes each).
cell() {
    screen | python3 -c '
import sys
for row, line in enumerate(sys.stdin):
    if sys.argv[1] in line:
        print(row, line.index(sys.argv[1]))
        break' "$1"
}

# expect_cursor_on WHAT TEXT: the hidden cursor stands on TEXT's first cell.
expect_cursor_on() {
    set -- "$1" "$2" $(cell "$2")
    expect_eq "$1" "$(cursor)" "$4,$3,0"
}

for size in "80 25" "132 43"; do
    start_pane $size "'$KORVEN' '$FIXTURES/main.mnu'"
    wait_for "Send mail"
    expect_cursor_on "cursor on the bar at ${size% *}x${size#* }" "Edit a file"
    keys Down Down
    sleep 0.2
    expect_cursor_on "cursor on the bar moved at ${size% *}x${size#* }" "Send mail"
    keys Enter
    expect_eq "status" "$(status)" 3
done

start_pane 80 25 "'$KORVEN' nosuch"
wait_for "Couldn't Find"
expect_cursor_on "cursor on the dialog box's button" "OK"
keys Enter
expect_eq "status after the error box" "$(status)" 0

start_pane 80 25 "'$ZT' /q~YN 'Save the changes?' '~Yes   ~No'"
wait_for "Save the changes?"
set -- $(cell "╔")
expect_eq "cursor inside zt's box" "$(cursor)" "$(($2 + 1)),$(($1 + 1)),0"
keys n
expect_eq "zt's status" "$(status)" 2

# zt's query in wine's console window: no cursor while it waits, the box
# drawn again where it stood after the window grows and shrinks back, the
# key's number as the exit code, and the cursor blinking where it stood
# before, beside the box that stays.
. "$(dirname "$0")/lib.sh"
cp "$ZT_EXE" "$WORK/"

batch ask.bat '@echo off' '<nul set /p "=Answer: "' 'echo ready> ready.txt' 'pause >nul' \
    'zt /q~YN "Save the changes?" "~Yes   ~No"' 'echo rc=%ERRORLEVEL%> rc.txt' 'pause >nul'

step "the console window"
start_console
type_line 'ask.bat'
wait_file ready.txt
phases=$(both_phases)
on=${phases% *} off=${phases#* }
cursor_cell=$(changed_box "$on" "$off")

step "the box, and no cursor"
xdotool key Return
box=$(wait_change "$on")
no_blinking

step "resized to 35 rows and back"
# The cells of the first 25 rows (the scroll bar beside them changes).
window_25="$((80 * CELL_W))x${HEIGHT_25}+0+0"
xdotool windowsize "$WIN" "$WIDTH_80" $((35 * CELL_H))
wait_size "$WIDTH_80" $((35 * CELL_H))
# zt's screen stays at the window's top left, so the window shows the
# same before zt draws it again: it has to stay so for a while.
wait_area_at "$box" "$window_25" "$window_25"
no_blinking
xdotool windowsize "$WIN" "$WIDTH_80" "$HEIGHT_25"
wait_size "$WIDTH_80" "$HEIGHT_25"
wait_like "$box" > /dev/null
no_blinking

step "Y: the exit code, the cursor back"
xdotool key y
expect_rc rc.txt 1
phases=$(both_phases)
[ "$(changed_box $phases)" = "$cursor_cell" ] ||
    fail "after the box the cursor blinks at $(changed_box $phases), not at $cursor_cell"
xdotool key Return
close_console

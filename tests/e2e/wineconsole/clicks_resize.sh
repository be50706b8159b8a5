# korven in wine's console window, resized while the menu waits: the menu
# is laid over the window anew, centred in a taller one and whole in one
# smaller than 80 x 25; back at 80 x 25 it shows as before; a left click on
# an option chooses it, and the console comes back exactly.
. "$(dirname "$0")/lib.sh"

batch menu.bat '@echo off' '<nul set /p "=Choose: "' 'echo ready> ready.txt' 'pause >nul' 'korven tools' \
    'echo rc=%ERRORLEVEL%> rc.txt' 'pause >nul'

start_console
type_line 'echo a line before the menu'
type_line 'menu.bat'
wait_file ready.txt
phases=$(both_phases)
on=${phases% *} off=${phases#* }
xdotool key Return
menu=$(wait_change "$on")
box=$(menu_box "$on" "$off" "$menu")

# 35 rows: the canvas's 25 rows centred, five rows lower.
xdotool windowsize "$WIN" "$WIDTH_80" $((35 * CELL_H))
wait_size "$WIDTH_80" $((35 * CELL_H))
wait_area_at "$menu" "$box" "$(box_down "$box" 5)"
xdotool windowsize "$WIN" "$WIDTH_80" "$HEIGHT_25"
wait_size "$WIDTH_80" "$HEIGHT_25"
wait_like "$menu" > /dev/null

# 20 rows: the menu, whole where it stood, on a blank window.
xdotool windowsize "$WIN" "$WIDTH_80" $((20 * CELL_H))
wait_size "$WIDTH_80" $((20 * CELL_H))
wait_moved_over "$menu" "$box" > /dev/null
xdotool windowsize "$WIN" "$WIDTH_80" "$HEIGHT_25"
wait_size "$WIDTH_80" "$HEIGHT_25"
wait_like "$menu" > /dev/null

# The third option, "Exit", is on the menu's seventh row (frame, title,
# rule, the options), on the window's row 14; its text starts at column 34.
click 14 35
expect_rc rc.txt 3
wait_like "$on" "$off" > /dev/null
xdotool key Return
close_console

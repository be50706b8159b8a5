# korven in wine's console window, resized while the menu waits: the menu
# is laid over the window anew, centred in a taller one and whole in one
# smaller than 80 x 25; back at 80 x 25 it shows as before; a left click on
# an option chooses it, and the console comes back exactly. Then the
# wheel moves the bar, on a buffer no taller than the window, and the menu
# is centred in a wider window.
. "$(dirname "$0")/lib.sh"

batch menu.bat '@echo off' '<nul set /p "=Choose: "' 'echo ready> ready.txt' 'pause >nul' 'korven tools' \
    'echo rc=%ERRORLEVEL%> rc.txt' 'pause >nul'

step "the console window"
start_console
type_line 'echo a line before the menu'
type_line 'menu.bat'
wait_file ready.txt
phases=$(both_phases)
on=${phases% *} off=${phases#* }
xdotool key Return
menu=$(wait_change "$on")
box=$(menu_box "$on" "$off" "$menu")

step "resized to 35 rows and back"
# 35 rows: the canvas's 25 rows centred, five rows lower.
xdotool windowsize "$WIN" "$WIDTH_80" $((35 * CELL_H))
wait_size "$WIDTH_80" $((35 * CELL_H))
wait_area_at "$menu" "$box" "$(box_down "$box" 5)"
no_blinking
xdotool windowsize "$WIN" "$WIDTH_80" "$HEIGHT_25"
wait_size "$WIDTH_80" "$HEIGHT_25"
wait_like "$menu" > /dev/null

step "resized to 20 rows and back"
# 20 rows: the menu, whole where it stood, on a blank window.
xdotool windowsize "$WIN" "$WIDTH_80" $((20 * CELL_H))
wait_size "$WIDTH_80" $((20 * CELL_H))
wait_moved_over "$menu" "$box" "$((80 * CELL_W))x$((4 * CELL_H))+0+0" > /dev/null
xdotool windowsize "$WIN" "$WIDTH_80" "$HEIGHT_25"
wait_size "$WIDTH_80" "$HEIGHT_25"
wait_like "$menu" > /dev/null

# The third option, "Exit", is on the menu's seventh row (frame, title,
# rule, the options), on the window's row 14; its text starts at column 34.
step "a click on the third option"
click 14 35
expect_rc rc.txt 3
wait_like "$on" "$off" > /dev/null
xdotool key Return

# Wine's window scrolls a buffer taller than itself with the wheel; on
# one as large as the window it sends the program wheel records.
step "the wheel, on a buffer as large as the window"
type_line 'cls& fit_buffer.exe&& echo fitted> fit.txt'
wait_file fit.txt
wait_size $((80 * CELL_W)) "$HEIGHT_25"
rm -f "$WORK/ready.txt" "$WORK/rc.txt"
type_line 'menu.bat'
wait_file ready.txt
phases=$(both_phases)
xdotool key Return
menu=$(wait_change "${phases% *}")
box=$(menu_box $phases "$menu")
# Down twice to "Exit", up once to "Games".
wheel down 2
on_exit=$(wait_change "$menu")
wheel up 1
on_games=$(wait_change "$on_exit")
# 100 columns (wine widens the buffer with the window, for good, so this
# comes last): the menu centred ten columns further right.
step "resized to 100 columns"
xdotool windowsize "$WIN" $((100 * CELL_W)) "$HEIGHT_25"
wait_size $((100 * CELL_W)) "$HEIGHT_25"
wait_area_at "$on_games" "$box" "$(box_right "$box" 10)"
xdotool key Return
expect_rc rc.txt 2
xdotool key Return
close_console

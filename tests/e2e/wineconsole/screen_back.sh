# korven in wine's console window over a buffer taller than the window:
# the earlier lines and a scrolled-back view come back exactly, pixel for
# pixel, with the cursor blinking where it was; while the menu waits no
# cursor shows; scrolled back during the menu, the menu stays whole in the
# view; keys choose the option that becomes the exit code. An error box
# leaves the same way.
. "$(dirname "$0")/lib.sh"

# A pause before and after the menu, so that the screen can be taken as it
# stands with cmd waiting.
batch menu.bat '@echo off' '<nul set /p "=Choose: "' 'echo ready> ready.txt' 'pause >nul' 'korven tools' \
    'echo rc=%ERRORLEVEL%> rc.txt' 'pause >nul'

step "the console window, a buffer longer than it"
start_console
# More lines than the window holds: the window shows the buffer's end.
type_line 'for /L %i in (1,1,40) do @echo earlier line %i'
type_line 'menu.bat'
wait_file ready.txt
phases=$(both_phases)
on=${phases% *} off=${phases#* }
step "the screen before the menu, and scrolled back"
wheel up 5
up=$(wait_change "$on")
wheel down 5
wait_like "$on" "$off" > /dev/null

step "the menu, and no cursor"
xdotool key Return
menu=$(wait_change "$on")
no_blinking

box=$(menu_box "$on" "$off" "$menu")

# Two turns of the wheel scroll the view back six lines: the menu is laid
# over the view again, where it stood in the window.
step "scrolled back during the menu"
wheel up 2
wait_moved_over "$menu" "$box" > /dev/null
wheel down 2
wait_like "$menu" > /dev/null

step "Down, Enter: the console back"
xdotool key Down Return
expect_rc rc.txt 2
wait_like "$on" "$off" > /dev/null
# The cursor blinks again, where it stood before the menu.
phases=$(both_phases)
for phase in $phases; do
    [ "$(differing "$phase" "$on")" = 0 ] || [ "$(differing "$phase" "$off")" = 0 ] ||
        fail "after the menu the cursor blinks elsewhere"
done
step "scrolled back after the menu"
wheel up 5
wait_like "$up" > /dev/null

wheel down 5
xdotool key Return

# The other way out: an error box, closed with a key, and the exit code 0.
step "an error box, and the console back"
rm -f "$WORK/ready.txt" "$WORK/rc.txt"
batch error.bat '@echo off' '<nul set /p "=Choose: "' 'echo ready> ready.txt' 'pause >nul' \
    'korven nowhere' 'echo rc=%ERRORLEVEL%> rc.txt' 'pause >nul'
type_line 'error.bat'
wait_file ready.txt
phases=$(both_phases)
on=${phases% *} off=${phases#* }
xdotool key Return
wait_change "$on" > /dev/null
no_blinking
xdotool key Return
expect_rc rc.txt 0
wait_like "$on" "$off" > /dev/null
xdotool key Return
close_console

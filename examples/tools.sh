#!/bin/sh
# The menus of tools.mnu from a shell script: the start menu, then the
# disk or games menu chosen there, until Exit or Back.
#
#   sh examples/tools.sh                    runs korven from PATH
#   KORVEN=build/korven sh examples/tools.sh
#   NO_COLOR=1 sh examples/tools.sh         the same menus without colour
#
# An option is chosen with the cursor keys and Enter, its hotkey, or a
# click; the mouse wheel moves the bar. On a terminal smaller than 80 x 25
# each menu is placed whole on the screen.
KORVEN=${KORVEN:-korven}
MENUS=$(dirname "$0")/tools.mnu

while :; do
    "$KORVEN" "$MENUS"
    case $? in
    1) menu=disk ;;
    2) menu=games ;;
    *) exit 0 ;;
    esac
    "$KORVEN" "$MENUS" "$menu"
    choice=$?
    [ "$choice" -ge 1 ] && [ "$choice" -le 3 ] && echo "$menu: option $choice"
done

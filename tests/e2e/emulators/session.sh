#!/bin/sh
# What runs in the emulator's window: a known shell screen, korven twice
# (once for keys, once for a click), then zt's box; each exit status goes
# to a file in the work folder, and the test looks at the screen between.
#   session.sh WORK
cd "$1" || exit 1
# The screen and its scrollback cleared (a terminal that keeps lines
# above may bring them back into view when it grows).
printf '\033[H\033[2J\033[3J'
i=1
while [ $i -le 20 ]; do
    printf 'line %02d ====================================================\n' $i
    i=$((i + 1))
done
# Waits here until the test has looked at the screen.
pause() {
    echo ready > "$1.ready"
    while [ ! -e "$1.go" ]; do sleep 0.05; done
}
"$KORVEN" "$FIXTURES/main.mnu"; echo $? > korven_keys
"$KORVEN" "$FIXTURES/main.mnu"; echo $? > korven_click
pause shell
"$ZT" /q~YN 'Save the changes?' '~Yes   ~No'; echo $? > zt_key
pause end

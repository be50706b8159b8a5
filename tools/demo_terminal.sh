#!/bin/sh
# make demo: korven on an example menu in this terminal, then a few zt
# boxes. BUILD is the build folder (default build).
B=${1:-build}
if ! { true > /dev/tty; } 2>/dev/null; then
    echo "make demo: no terminal here to show the programs on" >&2
    exit 0
fi

echo "korven examples/main.mnu: pick an option with the arrows and Enter, or its hotkey"
sleep 1
"$B/korven" examples/main.mnu
choice=$?

"$B/zt" /k1 /s "korven ended with exit status $choice," "the number of the option chosen." /p30
"$B/zt" /bgre /fwhi /l1 "A box can ~highlight ~letters" "and stay for a while" /p25
"$B/zt" /q~YN /a /r18 "One key out of a list: Yes or No?" "~Y, ~N, or Esc"
answer=$?
"$B/zt" /bred /fyel /r5 "zt ended with exit status $answer" "(1 for Y, 2 for N, 0 for Esc)" /p30
echo "That was korven and zt; 'man $B/man/korven.1' and 'man $B/man/zt.1' tell the rest."

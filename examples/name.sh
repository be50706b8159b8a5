#!/bin/sh
# Asks for a name with zt's input line and greets it; Esc asks nothing.
# The answer comes through eval of the line zt writes, which sets NAME to
# exactly what was typed.
status=0
answer=$(zt /s "Your name?" /i /nNAME) || status=$?
[ "$status" -eq 1 ] || exit 0
eval "$answer"
zt /p20 "Hello, $NAME"

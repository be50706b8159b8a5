# zt.exe in wine's console: its box stays after it ends, the text above it
# too, and the cursor is back where it stood; its colours; a text in the
# batch file's code page; Ctrl-C and a key not asked for in a query; keys
# typed during a pause stay for the next program that reads the console.
. "$(dirname "$0")/lib.sh"

esc=$(printf '\033')

batch box.bat "@echo off" "echo first line" "echo second line" "zt Hello" "echo after the box"
start_batch box.bat
expect_eq "exit code" "$(status)" 0
# One text of five characters: box rows 11-15, columns 35-45, the text on
# row 13 from column 38; cmd went on writing where the cursor stood.
expect_eq "box line" "$(screen | sed -n 11p)" "$(printf '%34s' '')╔═════════╗"
expect_eq "text line" "$(screen | sed -n 13p)" "$(printf '%34s' '')║  Hello  ║"
expect_eq "text above" "$(screen | sed -n 2p)" "second line"
expect_eq "line after zt" "$(screen | sed -n 3p)" "after the box"
# A yellow double frame on blue, the text in white.
line=$(screen_colours | sed -n 13p)
case $line in
*"${esc}[93m"*) ;;
*) fail "no yellow in the text line: $line" ;;
esac
case $line in
*"${esc}[44m"*"║"*"${esc}[97m"*Hello*) ;;
*) fail "colours of the text line: $line" ;;
esac

# A batch file in code page 437, as cmd reads it: ü and ß reach zt as
# they are, each one cell wide.
printf '@echo off\r\nzt "Gr\201\341e"\r\n' > "$WORK/cp437.bat"
start_batch cp437.bat
expect_eq "exit code" "$(status)" 0
expect_eq "text in code page 437" "$(screen | sed -n 13p)" "$(printf '%34s' '')║  Grüße  ║"

# Ctrl-C and a key not in the list beep; the key asked for answers.
start_wine "wine zt.exe /qYN Continue? > beeps.txt"
wait_for "Continue?"
keys C-c
sleep 0.2
keys x
sleep 0.2
[ -s "$WORK/status" ] && fail "Ctrl-C or x ended the query"
keys n
expect_eq "exit code after Ctrl-C, x, n" "$(status)" 2
expect_eq "beeps after Ctrl-C, x, n" "$(tr -cd '\a' < "$WORK/beeps.txt" | wc -c)" 2

# Typed during the pause: left in the console's input, where cmd's
# SET /P reads them.
batch typeahead.bat "@echo off" "zt /p10 Wait" "set /p typed=" "> typed.txt echo typed %typed%"
rm -f "$WORK/typed.txt"
start_batch typeahead.bat
wait_for "Wait"
keys -l "hello"
keys Enter
wait_file typed.txt
expect_eq "keys typed during the pause" "$(tr -d '\r\n' < "$WORK/typed.txt")" "typed hello"

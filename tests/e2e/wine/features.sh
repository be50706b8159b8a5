# What the other platforms' programs do beyond the classic behaviour, in
# wine's console: Enter on the option under the bar, a default option and
# a timeout, zt's timed query and NO_COLOR. (Wine's console makes no mouse
# events of a terminal's reports: the mouse is tested as far as the
# console's records, on the host.)
. "$(dirname "$0")/lib.sh"

# Options that all begin with the same letter: Enter takes the one under
# the bar, not the first with its hotkey.
{
    printf ':menu\r\n'
    for i in 1 2 3 4 5; do printf 'option,Item %s\r\n' "$i"; done
} > "$WORK/items.mnu"
start_wine "wine korven.exe items.mnu"
wait_for "Item 5"
keys Down
keys Down
keys Enter
expect_eq "exit code of Down Down Enter on items.mnu" "$(status)" 3

# default,3 puts the bar on Send; timeout,1 chooses it without a key.
printf ':menu\r\noption,Edit\r\noption,Print\r\noption,Send\r\ndefault,3\r\ntimeout,1\r\n' > "$WORK/timed.mnu"
start_wine "wine korven.exe timed.mnu"
expect_eq "exit code of a timed menu left alone" "$(status)" 3

# zt's query with a wait and a default key ends with that key's number.
start_wine "wine zt.exe /w1 /dN /qYN Hello"
expect_eq "exit code of a timed query left alone" "$(status)" 2

# NO_COLOR: grey and black only (wine shows the reversed bar as black on
# grey).
start_wine "NO_COLOR=1 wine korven.exe main.mnu"
wait_for "Send mail"
for p in $(colour_params); do
    case $p in 0|1|4|7|2[2-7]|3[07]|4[07]|39|49|9[07]|10[07]|'') ;; *) fail "NO_COLOR: the pane shows colour $p" ;; esac
done
keys q
expect_eq "exit code with NO_COLOR" "$(status)" 4

# "-": the menu through a pipe from cmd's type, the keys from the console.
printf ':menu\r\noption,Alpha\r\noption,Bravo\r\n:end_menu\r\n' > "$WORK/piped.txt"
batch piped.bat "@type piped.txt | korven.exe -" "@echo rc=%ERRORLEVEL%> rc.txt"
start_batch piped.bat
wait_for "Bravo"
keys b
wait_file rc.txt
expect_eq "exit code of a menu through a pipe" "$(tr -d '\r\n' < "$WORK/rc.txt")" "rc=2"

# zt's gauge through a pipe: the bar at the last step, the text replaced.
printf '10\r\n50\r\nAll copied\r\n100\r\n' > "$WORK/steps.txt"
batch gauge.bat "@type steps.txt | zt.exe Copying /m" "@echo rc=%ERRORLEVEL%> rc.txt"
rm -f "$WORK/rc.txt"
start_batch gauge.bat
wait_file rc.txt
expect_eq "exit code of the gauge" "$(tr -d '\r\n' < "$WORK/rc.txt")" "rc=0"
screen | grep -qF "100%" || fail "the gauge did not reach 100"
screen | grep -qF "All copied" || fail "the gauge's text was not replaced"

# zt's input line: the answer through cmd's for /f, and a set line that a
# batch file CALLs, which sets exactly what was typed, cmd's own syntax
# and all, and runs none of it.
batch ask.bat "@for /f \"delims=\" %%a in ('zt.exe \"Your name?\" /i') do @set NAME=%%a" \
    "@echo %NAME%> name.txt"
rm -f "$WORK/name.txt"
start_batch ask.bat
wait_for "Your name?"
keys -l "Ada"
keys Enter
wait_file name.txt
expect_eq "the name through for /f" "$(tr -d '\r\n' < "$WORK/name.txt")" "Ada"

typed='a&b|c<d>e^f%g!h"i(j)k'
batch ask2.bat "@zt.exe \"Your name?\" /i /nNAME > answer.cmd" "@call answer.cmd" "@set NAME> got.txt"
rm -f "$WORK/got.txt"
start_batch ask2.bat
wait_for "Your name?"
keys -l "$typed"
keys Enter
wait_file got.txt
expect_eq "the variable the set line set" "$(tr -d '\r\n' < "$WORK/got.txt")" "NAME=$typed"

# The checklist and the radio list in wine's console: the marked numbers
# redirected to a file, the variable's SET line run with CALL, a radio
# list's exit code, and the pick.cmd example.
. "$(dirname "$0")/lib.sh"

cp "$EXAMPLES/pick.cmd" "$EXAMPLES/pick.mnu" "$WORK/"
printf ':menu\r\nwindow,m\r\noption,Alpha\r\noption,Bravo\r\noption,Charlie\r\n:end_menu\r\n' > "$WORK/checks.mnu"
printf ':menu\r\nwindow,m\r\noption,Alpha\r\noption,Bravo\r\noption,Charlie\r\nvariable,PICKS\r\n:end_menu\r\n' > "$WORK/vars.mnu"
printf ':menu\r\nwindow,r\r\noption,Alpha\r\noption,Bravo\r\noption,Charlie\r\n:end_menu\r\n' > "$WORK/radio.mnu"

# Standard output to a file: a line a marked option; the count as ERRORLEVEL.
batch out.bat "@korven.exe checks.mnu > out.txt" "@echo rc=%ERRORLEVEL%> rc.txt"
start_batch out.bat
wait_for "Charlie"
keys Space Down Down Space
wait_for "[X] Charlie"
keys Enter
wait_file rc.txt
expect_eq "exit code of the checklist" "$(tr -d '\r\n' < "$WORK/rc.txt")" "rc=2"
expect_eq "the checklist's lines" "$(tr '\r\n' '<>' < "$WORK/out.txt")" "1<>3<>"

# The variable's line, written to a batch file that CALL runs.
rm -f "$WORK/rc.txt"
batch var.bat "@korven.exe vars.mnu > set.cmd" "@set rc=%ERRORLEVEL%" "@call set.cmd" \
    "@>rc.txt echo rc=%rc% picks=%PICKS%"
start_batch var.bat
wait_for "Charlie"
keys b c Enter
wait_file rc.txt
expect_eq "the variable set by CALL" "$(tr -d '\r\n' < "$WORK/rc.txt")" "rc=2 picks=2 3"

# A radio list ends with its marked option, not the one under the bar.
start_wine "wine korven.exe radio.mnu"
wait_for "Charlie"
keys c Up Enter
expect_eq "exit code of the radio list" "$(status)" 3

# The example: Editor and Compiler come marked; Debugger is added, then
# the size is Large.
rm -f "$WORK/rc.txt"
batch run_pick.bat "@call pick.cmd > said.txt" "@echo done> rc.txt"
start_batch run_pick.bat
wait_for "Packages to install"
keys d Enter
wait_for "Install size"
keys l Enter
wait_file rc.txt
expect_eq "what pick.cmd said" "$(tr -d '\r' < "$WORK/said.txt")" "package 1
package 2
package 3
Installing packages 1 2 3, large"

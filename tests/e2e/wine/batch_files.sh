# Batch files in wine's cmd that branch on the programs' exit codes: a menu
# and then a box, with IF ERRORLEVEL and %ERRORLEVEL%, their standard
# output to NUL and to a file; the yes/no example ASK.BAT; menus found
# along PATH by Windows rules, and named menus.
. "$(dirname "$0")/lib.sh"

batch chain.bat "@echo off" \
    "korven main.mnu > nul" \
    "if errorlevel 4 goto quit" \
    "if errorlevel 3 goto mail" \
    "> result.txt echo chose %ERRORLEVEL%" \
    "goto end" \
    ":mail" \
    "zt /q~YN \"Send the mail now?\" \"~Yes   ~No\" > beeps.txt" \
    "> result.txt echo mail answer %ERRORLEVEL%" \
    "goto end" \
    ":quit" \
    "> result.txt echo quit" \
    ":end"

# keys | what the batch file wrote | beeps of zt (one per key not asked
# for; F1 is two, 0 and its scan code). No Ctrl-C here: wine makes it an
# event for every process of the console, cmd too, which then offers to
# end the batch file; on Windows, with zt's input mode, it is only a key.
while IFS='|' read -r keyseq want beeps; do
    rm -f "$WORK/result.txt" "$WORK/beeps.txt"
    start_batch chain.bat
    showing="Send mail"
    for k in $keyseq; do
        case $k in
        BOX) showing="Send the mail now?" ;;
        *) wait_for "$showing"; keys "$k"; sleep 0.1 ;;
        esac
    done
    wait_file result.txt
    expect_eq "chain after $keyseq" "$(tr -d '\r\n' < "$WORK/result.txt")" "$want"
    [ -n "$beeps" ] && expect_eq "beeps after $keyseq" "$(tr -cd '\a' < "$WORK/beeps.txt" | wc -c)" "$beeps"
done <<'CASES'
p|chose 2|
Enter|chose 1|
q|quit|
s BOX y|mail answer 1|0
s BOX x F1 n|mail answer 2|3
CASES

# ASK.BAT as it is written for DOS: the box asks, the key answers, the
# second box shows the answer.
while IFS='|' read -r key word; do
    start_batch ASK.BAT
    wait_for "Save the changes?"
    keys "$key"
    wait_for "Answer: $word"
    expect_eq "exit code of ASK.BAT after $key" "$(status)" 0
done <<'CASES'
y|yes
N|no
Escape|cancelled
CASES

# PATH: an entry in quotes, one with forward slashes, a drive letter and
# a folder that is not there before them; the menu file gets ".mnu" and
# the named menu is shown. (Not "path.bat": cmd /c takes that for its
# PATH command.)
mkdir "$WORK/menu dir" "$WORK/slashes"
mv "$WORK/tools.mnu" "$WORK/menu dir/"
cp "$WORK/menu dir/tools.mnu" "$WORK/slashes/"
windows_work="Z:$(printf '%s' "$WORK" | tr '/' '\\')"
while IFS='|' read -r path_entry args text key want; do
    batch search.bat "@echo off" "set PATH=C:\\nowhere;$path_entry;%PATH%" "korven $args" \
        "> result.txt echo %ERRORLEVEL%"
    rm -f "$WORK/result.txt"
    start_batch search.bat
    wait_for "$text"
    keys "$key"
    wait_file result.txt
    expect_eq "korven $args on PATH $path_entry" "$(tr -d '\r\n' < "$WORK/result.txt")" "$want"
done <<CASES
"$windows_work\\menu dir"|tools disk|Format a floppy|p|3
Z:$WORK/slashes/|TOOLS GAMES|Checkers|Enter|1
Z:$WORK/slashes|tools|Disk tools|x|3
CASES

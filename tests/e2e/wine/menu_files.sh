# korven.exe's menu files: UTF-8 (with or without Notepad's byte order
# mark) and code page 437 read alike; a device (NUL, CON) or a folder of
# the menu's name is no menu file.
. "$(dirname "$0")/lib.sh"

printf '\357\273\277:menu\r\ntitle,Caf\303\251 with a mark\r\noption,Th\303\251,t\r\n:end_menu\r\n' > "$WORK/bom.mnu"
printf ':menu\r\ntitle,Caf\202 from DOS\r\noption,Th\202,t\r\n:end_menu\r\n' > "$WORK/dos.mnu"
mkdir "$WORK/folder.mnu"

# arguments | text it shows | key | exit code
while IFS='|' read -r args text key want; do
    start_wine "wine korven.exe $args > out.txt"
    wait_for "$text"
    keys "$key"
    expect_eq "exit code of korven $args" "$(status)" "$want"
done <<'CASES'
utf8.mnu|Crème brûlée|t|2
bom|Café with a mark|t|1
dos|Café from DOS|t|1
nul|Couldn't Find NUL.MNU|Enter|0
con|Couldn't Find CON.MNU|Enter|0
folder|Couldn't Find FOLDER.MNU|Enter|0
CASES

# The message of the error box, once it is closed, goes as one line to a
# standard error that is no console (a log); the console keeps none.
start_wine "wine korven.exe nowhere 2> err.txt"
wait_for "Couldn't Find NOWHERE.MNU"
keys Enter
expect_eq "exit code of korven nowhere" "$(status)" 0
expect_eq "the error line of korven nowhere" "$(tr -d '\r' < "$WORK/err.txt")" "korven: Couldn't Find NOWHERE.MNU"

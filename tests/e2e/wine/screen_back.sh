# A new wine console starts blank, so what a program must leave is what
# the same batch file leaves without it: lines in blue on bright white (a
# bright background, the attribute bit a program's blinking is not), then
# the program. After a choice, an error box dismissed or the help screens
# left, the console shows exactly that, in its colours, with the cursor
# where it stood; korven's menu is centred on a larger window, and whole
# on a smaller one.
. "$(dirname "$0")/lib.sh"

# fill_and_run COLUMNS ROWS COMMAND: the batch file, and a pane running it.
fill_and_run() {
    batch run.bat "@echo off" "color F1" \
        "for /L %%i in (1,1,$(($2 - 3))) do echo line %%i of the text the program covers" \
        "echo and a last line" "$3 > out.txt" "> result.txt echo %ERRORLEVEL%"
    rm -f "$WORK/result.txt"
    start_batch run.bat "$1" "$2"
}

# columns rows | command line | text it shows | key | exit code | beeps
while IFS='|' read -r size command text key want beeps; do
    set -- $size
    fill_and_run "$1" "$2" "rem"
    status > /dev/null
    console=$(screen_colours)
    cursor_at=$(cursor)
    fill_and_run "$1" "$2" "$command"
    wait_for "$text"
    shown_at=$(position "$text")
    case "$1 $command" in
    "50 korven main.mnu" | "23 korven main.mnu")
        # A window smaller than the canvas: the menu is whole on it.
        screen | grep -qF "║   Send mail     ║" || fail "$command at $1x$2: the menu is not whole"
        screen | grep -qF "╚═════════════════╝" || fail "$command at $1x$2: the menu's bottom is cut" ;;
    esac
    keys "$key"
    what="$command at $1x$2"
    status > /dev/null
    expect_eq "exit code of $what" "$(tr -d '\r\n' < "$WORK/result.txt")" "$want"
    expect_eq "beeps of $what" "$(tr -cd '\a' < "$WORK/out.txt" | wc -c)" "$beeps"
    expect_eq "console after $what" "$(screen_colours)" "$console"
    expect_eq "cursor after $what" "$(cursor)" "$cursor_at"
    case "$command" in
    "korven main.mnu") eval "menu_at_$1=\$shown_at" ;;
    esac
done <<'CASES'
80 25|korven main.mnu|Main menu|s|3|0
132 43|korven main.mnu|Main menu|Enter|1|0
50 20|korven main.mnu|Main menu|s|3|0
23 12|korven main.mnu|Main menu|Enter|1|0
80 25|korven nowhere|Couldn't Find NOWHERE.MNU|Enter|0|1
80 25|korven|KORVEN 1.2 Help|x|0|0
80 25|zt /x Text|Invalid Parameter!  /x|Enter|0|1
80 25|zt /q|Invalid Parameter!  /q|Enter|0|1
CASES

set -- $menu_at_80
expect_eq "menu centred on 132x43" "$menu_at_132" "$(($1 + 9)) $(($2 + 26))"

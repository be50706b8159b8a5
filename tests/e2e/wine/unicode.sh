# Texts in many scripts on wine's console: menus and boxes in Cyrillic,
# Greek, Polish, Chinese, Japanese, with emoji and combining accents, and a
# straight frame, column by column (wc -L measures what the terminal
# shows); hotkeys and zt's query keys typed in either case; menu files in
# code pages 866 and 850, by their codepage line and by KORVEN_CODEPAGE; a
# byte order mark; a missing file with a Cyrillic name; and the console's
# cells, in any script, back as they were after the menu.
#
# Wine's console writes each cell's character on the terminal in turn: the
# right half of a wide character holds U+200B there (no column, dropped
# from what the pane shows below), and a character beyond one UTF-16 unit
# (an emoji) shows as U+FFFD.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/../tmux/frame_columns.sh"

ZERO_WIDTH=$(printf '\342\200\213')
screen() { t capture-pane -p -t e2e | sed "s/$ZERO_WIDTH//g"; }

# menu NAME TEXT: WORK/NAME.mnu with the lines of TEXT, CR LF ended.
menu() { printf '%s\n' "$2" | sed 's/$/\r/' > "$WORK/$1.mnu"; }

# choose COMMAND SHOWN KEY CODE: COMMAND shows SHOWN in a straight frame;
# the key (literal UTF-8) ends it with CODE.
choose() {
    start_wine "$1"
    wait_for "$2"
    expect_straight "$1"
    t send-keys -t e2e -l "$3"
    expect_eq "$1 with $3" "$(status)" "$4"
}

menu cyrillic ':menu
title,Главное меню
option,Файлы,ф
option,Вход,В
option,Выход'
choose "wine korven.exe cyrillic" "Главное меню" "Ф" 1
choose "wine korven.exe cyrillic" "Главное меню" "в" 2

menu greek ':menu
title,Κύριο μενού
option,Σοφία,σ
option,Έξοδος'
choose "wine korven.exe greek" "Κύριο μενού" "ς" 1
choose "wine korven.exe greek" "Κύριο μενού" "Σ" 1
choose "wine korven.exe greek" "Κύριο μενού" "έ" 2

menu polish ':menu
title,Zażółć gęślą jaźń
option,Ćma
option,Śląsk,ś
option,École,É'
choose "wine korven.exe polish" "Zażółć gęślą jaźń" "Ś" 2
choose "wine korven.exe polish" "Zażółć gęślą jaźń" "ć" 1
choose "wine korven.exe polish" "Zażółć gęślą jaźń" "é" 3

menu cjk ':menu
window,w
title,主菜单 メニュー
option,文件管理
option,終了
option,編集する'
choose "wine korven.exe cjk" "主菜单 メニュー" "終" 2
choose "NO_COLOR=1 wine korven.exe cjk" "主菜单 メニュー" "編" 3
# On a window smaller than the screen, where the menu follows its drawing.
start_wine "wine korven.exe cjk" 50 20
wait_for "主菜单 メニュー"
expect_straight "cjk on 50 x 20"
keys Enter
expect_eq "cjk on 50 x 20 with Enter" "$(status)" 1

# An emoji, and an e with a combining accent, which shows composed.
menu emoji ':menu
title,Café crème 😀
option,😀 Smile,s
option,Ne'"$(printf 'e\314\201')"'t'
choose "wine korven.exe emoji" "Café crème �" "S" 1
choose "wine korven.exe emoji" "Neét" "n" 2

# Code-page files: 866 by its line, 850 by KORVEN_CODEPAGE (where the
# console's 437 would show other letters), and the line before the
# variable.
printf ':menu\r\ncodepage,866\r\ntitle,Меню\r\noption,Файлы\r\noption,Выход\r\n:end_menu\r\n' |
    iconv -f UTF-8 -t CP866 > "$WORK/r866.mnu"
choose "wine korven.exe r866" "Меню" "ф" 1
printf ':menu\r\ntitle,São Paulo\r\noption,Ação\r\n:end_menu\r\n' | iconv -f UTF-8 -t CP850 > "$WORK/b850.mnu"
choose "KORVEN_CODEPAGE=850 wine korven.exe b850" "São Paulo" "A" 1
printf ':menu\r\ncodepage,850\r\ntitle,São Paulo\r\noption,Ação\r\n' | iconv -f UTF-8 -t CP850 > "$WORK/l850.mnu"
choose "KORVEN_CODEPAGE=866 wine korven.exe l850" "São Paulo" "a" 1
printf ':menu\r\noption,Gr\202\341e\r\n' > "$WORK/x866.mnu"
choose "KORVEN_CODEPAGE=866 wine korven.exe x866" "GrВсe" "g" 1

# More of the code pages, through Windows's converter, by their line:
# page | title in UTF-8 (converted into the page for the file).
while IFS='|' read -r page title; do
    printf ':menu\r\ncodepage,%s\r\ntitle,%s\r\noption,One\r\n' "$page" "$title" |
        iconv -f UTF-8 -t "CP$page" > "$WORK/p$page.mnu"
    choose "wine korven.exe p$page" "$title" "o" 1
done <<'PAGES'
852|Zażółć gęślą jaźń
1250|Příliš žluťoučký kůň
1251|Съешь же ещё этих
1252|Déjà vu: œuvre €
737|Καλημέρα κόσμε
862|שלום עולם
857|Işık ğüş
PAGES
# A byte the page leaves undefined (AAh in 1253, beside its C1h, Α)
# shows as U+FFFD.
printf ':menu\r\ncodepage,1253\r\ntitle,\301x\252y\r\noption,One\r\n' > "$WORK/undefined.mnu"
choose "wine korven.exe undefined" "Αx�y" "o" 1

# An unknown code page is a format error.
printf ':menu\r\ncodepage,123\r\noption,x\377\r\n' > "$WORK/bad.mnu"
start_wine "wine korven.exe bad"
wait_for "Menu Format Error in BAD.MNU"
keys Enter
expect_eq "status of an unknown code page" "$(status)" 0

# A byte order mark, as Notepad writes it.
printf '\357\273\277:menu\r\ntitle,С меткой\r\noption,Да\r\n' > "$WORK/bom.mnu"
choose "wine korven.exe bom" "С меткой" "д" 1

# A missing file with a Cyrillic name: the box and standard error name it.
start_wine "wine korven.exe Меню 2> err"
wait_for "Couldn't Find Меню.MNU"
keys Enter
expect_eq "status of a missing file" "$(status)" 0
expect_eq "its error line" "$(tr -d '\r' < "$WORK/err")" "korven: Couldn't Find Меню.MNU"

# zt: a box in Cyrillic and Chinese from the wide command line, its frame
# straight, and a query answered in either case.
for key in д Д н; do
    case $key in д|Д) want=1 ;; *) want=2 ;; esac
    choose "wine zt.exe /qДН 'Сохр~анить файл?' '保存文件 😀'" "保存文件" "$key" "$want"
done

# zt's screen cut at the right edge of a window 21 columns wide, where a
# wide character would have its left half only: a blank stands there, and
# nothing runs over into the next row.
long=保存文件保存文件保存文件保存文件保存文件保存文件保存文件保存文件
start_wine "wine zt.exe $long" 21 25
wait_for "保存文件保存"
expect_eq "the cut row" "$(screen | grep -F "保存文件保存")" "     ║  保存文件保存"
expect_eq "the row below it" "$(screen | grep -A1 -F "保存文件保存" | tail -1)" "     ║"
status > /dev/null

# The console after a menu: zt's box of Cyrillic and wide characters
# stays on the console, the menu goes over it, and the console shows the
# box again exactly, as where no menu came. (The pane ends a row's colours
# where the cells it never had written begin, which the menu did write
# back: that end is left out.)
PLAIN=$(printf '\033\\[39m\033\\[49m')
cells_and_colours() { t capture-pane -p -e -t e2e | sed "s/^$PLAIN//; s/$PLAIN\$//"; }
start_wine "wine cmd /c zt.exe Сохранить 保存文件 \\& rem"
wait_for "保存文件"
status > /dev/null
console=$(cells_and_colours)
start_wine "wine cmd /c zt.exe Сохранить 保存文件 \\& korven.exe cjk"
wait_for "主菜单 メニュー"
keys Enter
expect_eq "exit code of the menu over the box" "$(status)" 1
expect_eq "the console after the menu" "$(cells_and_colours)" "$console"

# Texts in many scripts on a UTF-8 terminal: menus and boxes in Cyrillic,
# Greek, Polish, Chinese, Japanese, with emoji and combining accents, and a
# straight frame, column by column (wc -L measures what a terminal shows);
# hotkeys typed in either case; limits of 25 and 26 cells with wide
# characters; menu files in code pages 866 and 850, by their codepage line
# and by KORVEN_CODEPAGE; a byte order mark; a missing file with a
# Cyrillic name; a terminal whose locale is KOI8-R.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/frame_columns.sh"

# menu NAME TEXT: WORK/NAME.mnu with the lines of TEXT.
menu() { printf '%s\n' "$2" > "$WORK/$1.mnu"; }

# choose NAME SHOWN KEY CODE: korven NAME shows SHOWN, its frame straight;
# the key (literal UTF-8) ends it with CODE.
choose() {
    start_pane 80 25 "'$KORVEN' $1"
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
choose cyrillic "Главное меню" "Ф" 1
choose cyrillic "Главное меню" "в" 2

menu greek ':menu
title,Κύριο μενού
option,Σοφία,σ
option,Έξοδος'
choose greek "Κύριο μενού" "ς" 1
choose greek "Κύριο μενού" "Σ" 1
choose greek "Κύριο μενού" "έ" 2

menu polish ':menu
title,Zażółć gęślą jaźń
option,Ćma
option,Śląsk,ś
option,École,É'
choose polish "Zażółć gęślą jaźń" "Ś" 2
choose polish "Zażółć gęślą jaźń" "ć" 1
choose polish "Zażółć gęślą jaźń" "é" 3

menu cjk ':menu
window,w
title,主菜单 メニュー
option,文件管理
option,終了
option,編集する'
choose cjk "主菜单 メニュー" "終" 2

menu emoji ':menu
title,Café crème 😀
option,😀 Smile,s
option,Ne'"$(printf 'e\314\201')"'t'
choose emoji "Café crème 😀" "S" 1

# The limits count cells: 12 Chinese characters and a letter are 25, a
# thirteenth character makes 26.
menu limit25 ':menu
option,中文中文中文中文中文中文a
option,Other'
choose limit25 "中文中文中文中文中文中文a" "中" 1
menu limit26 ':menu
option,中文中文中文中文中文中文中
option,Other'
start_pane 80 25 "'$KORVEN' limit26"
wait_for "Invalid Parameter!  Option 1 text is too long!"
keys Enter
expect_eq "status of a 26-cell option" "$(status)" 0

# Code-page files: 866 by its line, 850 by KORVEN_CODEPAGE (where 437
# would show other letters), and the line before the variable.
printf ':menu\r\ncodepage,866\r\ntitle,Меню\r\noption,Файлы\r\noption,Выход\r\n:end_menu\r\n' |
    iconv -f UTF-8 -t CP866 > "$WORK/r866.mnu"
choose r866 "Меню" "ф" 1
printf ':menu\r\ntitle,São Paulo\r\noption,Ação\r\n:end_menu\r\n' | iconv -f UTF-8 -t CP850 > "$WORK/b850.mnu"
start_pane 80 25 "KORVEN_CODEPAGE=850 '$KORVEN' b850"
wait_for "São Paulo"
expect_straight "850 by the variable"
t send-keys -t e2e -l "a"
expect_eq "status of the 850 file" "$(status)" 1
printf ':menu\r\ncodepage,850\r\ntitle,São Paulo\r\noption,Ação\r\n' | iconv -f UTF-8 -t CP850 > "$WORK/l850.mnu"
start_pane 80 25 "KORVEN_CODEPAGE=866 '$KORVEN' l850"
wait_for "São Paulo"
keys Enter
expect_eq "status of the 850 file by its line" "$(status)" 1
printf ':menu\r\noption,Gr\202\341e\r\n' > "$WORK/x866.mnu"
start_pane 80 25 "KORVEN_CODEPAGE=866 '$KORVEN' x866"
wait_for "GrВсe"
keys Enter
expect_eq "status of the 866 file by the variable" "$(status)" 1

# An unknown code page is a format error.
printf ':menu\r\ncodepage,123\r\noption,x\377\r\n' > "$WORK/bad.mnu"
start_pane 80 25 "'$KORVEN' bad"
wait_for "Menu Format Error in bad.mnu"
keys Enter
expect_eq "status of an unknown code page" "$(status)" 0

# A byte order mark, as Notepad writes it.
printf '\357\273\277:menu\r\ntitle,С меткой\r\noption,Да\r\n' > "$WORK/bom.mnu"
choose bom "С меткой" "д" 1

# A missing file with a Cyrillic name: the box and standard error name it.
start_pane 80 25 "'$KORVEN' Меню 2> err"
wait_for "Couldn't Find Меню.mnu"
keys Enter
expect_eq "status of a missing file" "$(status)" 0
expect_eq "its error line" "$(cat "$WORK/err")" "korven: Couldn't Find Меню.mnu"

# zt: a box in Cyrillic and Chinese, its frame straight, and a query
# answered in either case.
for key in д Д н; do
    start_pane 80 25 "'$ZT' /qДН 'Сохр~анить файл?' '保存文件 😀'"
    wait_for "保存文件"
    expect_straight "zt's box"
    t send-keys -t e2e -l "$key"
    case $key in д|Д) want=1 ;; *) want=2 ;; esac
    expect_eq "zt's answer to $key" "$(status)" "$want"
done

# A locale whose character set is not UTF-8 (KOI8-R, made for the test):
# what the set has goes out in it, frames in its own lines, a Chinese
# character as "??"; script(1) keeps the bytes the program writes.
mkdir "$WORK/locales"
localedef -i ru_RU -f KOI8-R "$WORK/locales/ru_RU.KOI8-R" 2>/dev/null ||
    fail "localedef could not make ru_RU.KOI8-R"
menu koi8 ':menu
title,Меню 中
option,Файлы'
start_pane 80 25 "LOCPATH='$WORK/locales' LC_ALL=ru_RU.KOI8-R script -qefc \"'$KORVEN' koi8\" koi8.out"
for _ in $(seq "$POLLS"); do
    grep -q "$(printf 'айлы' | iconv -f UTF-8 -t KOI8-R)" "$WORK/koi8.out" 2>/dev/null && break
    sleep 0.05
done
keys Enter
expect_eq "status in KOI8-R" "$(status)" 1
# (Ф, the hotkey, comes in its own colour before the rest of its label.)
for text in "Меню ??" "айлы" "═══"; do
    grep -q "$(printf '%s' "$text" | iconv -f UTF-8 -t KOI8-R)" "$WORK/koi8.out" ||
        fail "the KOI8-R terminal did not get '$text' in its set"
done

# The error boxes: a beep on standard output, the message in a box on the
# alternate screen, dismissed with Enter; the terminal then shows what it
# showed before, the exit status is 0, and standard error has the message
# as one line after the program's name. File names show as typed.
. "$(dirname "$0")/lib.sh"

while IFS='|' read -r program args message; do
    case $program in korven) exe=$KORVEN ;; zt) exe=$ZT ;; esac
    start_pane 80 25 "printf 'before the error\n'; while [ ! -e go ]; do sleep 0.02; done; '$exe' $args > out 2> err"
    wait_for "before the error"
    before=$(screen_colours)
    touch "$WORK/go"
    wait_for "$message"
    [ -s "$WORK/err" ] && fail "$program $args wrote to standard error while its box showed"
    expect_eq "alternate screen for $program $args" "$(t display -p -t e2e '#{alternate_on}')" 1
    keys Enter
    expect_eq "status of $program $args" "$(status)" 0
    expect_eq "beep of $program $args" "$(od -An -c "$WORK/out" | tr -d ' ')" '\a'
    expect_eq "screen after $program $args" "$(screen_colours)" "$before"
    expect_eq "standard error of $program $args" "$(cat "$WORK/err")" "$program: $message"
done <<'CASES'
korven|nowhere|Couldn't Find nowhere.mnu
korven|./Menus/Main|Couldn't Find ./Menus/Main.mnu
zt|/x Text|Invalid Parameter!  /x
zt|/q|Invalid Parameter!  /q
CASES

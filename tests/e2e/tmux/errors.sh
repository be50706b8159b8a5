# The error boxes: a beep on standard output, the message in a box on the
# alternate screen, dismissed with Enter; the terminal then shows what it
# showed before, and the exit status is 0.
. "$(dirname "$0")/lib.sh"

while IFS='|' read -r program args message; do
    case $program in korven) exe=$KORVEN ;; zt) exe=$ZT ;; esac
    start_pane 80 25 "printf 'before the error\n'; while [ ! -e go ]; do sleep 0.02; done; '$exe' $args > out"
    wait_for "before the error"
    before=$(screen_colours)
    touch "$WORK/go"
    wait_for "$message"
    expect_eq "alternate screen for $program $args" "$(t display -p -t e2e '#{alternate_on}')" 1
    keys Enter
    expect_eq "status of $program $args" "$(status)" 0
    expect_eq "beep of $program $args" "$(od -An -c "$WORK/out" | tr -d ' ')" '\a'
    expect_eq "screen after $program $args" "$(screen_colours)" "$before"
done <<'CASES'
korven|nowhere|Couldn't Find NOWHERE.MNU
zt|/x Text|Invalid Parameter!  /x
zt|/q|Invalid Parameter!  /q
CASES

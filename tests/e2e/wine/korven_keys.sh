# korven.exe in wine's console: each way of choosing ends with the option's
# number as its exit code; Ctrl-C does nothing; Esc on a short menu shows
# it again. Wine passes Home and End on only in their ESC [ H and ESC [ F
# forms, and Esc after its own wait of about a second.
. "$(dirname "$0")/lib.sh"

home=$(printf '\033[H')
end=$(printf '\033[F')

# keys sent once the menu shows | exit code
while IFS='|' read -r keyseq want; do
    start_wine "wine korven.exe main.mnu"
    wait_for "Send mail"
    for k in $keyseq; do
        case $k in
        HOME) keys -l "$home" ;;
        END) keys -l "$end" ;;
        *) keys "$k" ;;
        esac
        sleep 0.1
    done
    expect_eq "exit code after $keyseq" "$(status)" "$want"
done <<'CASES'
p|2
S|3
Enter|1
Down Down Enter|3
Up Enter|4
END HOME Down Enter|2
C-c q|4
CASES

# Ctrl-C leaves the menu waiting; Esc shows it again; a hotkey then chooses.
start_wine "wine korven.exe main.mnu"
wait_for "Send mail"
keys C-c
sleep 0.3
[ -s "$WORK/status" ] && fail "Ctrl-C ended korven"
keys Escape
sleep 1.5
[ -s "$WORK/status" ] && fail "Esc ended a menu of four options"
screen | grep -qF "Send mail" || fail "no menu after Esc"
keys q
expect_eq "exit code after Ctrl-C, Esc, q" "$(status)" 4

# Esc ends a menu with a ~ field: exit code 0.
start_wine "wine korven.exe esc_leaves.mnu"
wait_for "Esc leaves"
keys Escape
expect_eq "exit code after Esc" "$(status)" 0

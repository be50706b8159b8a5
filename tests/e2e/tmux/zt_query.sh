# The yes/no example script in a real terminal: zt asks, the key answers,
# the second box pauses; keys typed during the pause stay for the shell.
. "$(dirname "$0")/lib.sh"

# keys | exit status | word the script prints | beeps (one per key not
# in the list; F1 is two keys, 0 and its scan code)
while IFS='|' read -r keyseq want word beeps; do
    start_pane 80 25 "ZT='$ZT' sh '$EXAMPLES/ask.sh' > said"
    wait_for "Save the changes?"
    for k in $keyseq; do
        keys "$k"
        sleep 0.05
    done
    wait_for "Answer: $word"
    expect_eq "status after $keyseq" "$(status)" "$want"
    expect_eq "word after $keyseq" "$(tr -d '\a' < "$WORK/said")" "$word"
    expect_eq "beeps after $keyseq" "$(tr -cd '\a' < "$WORK/said" | wc -c)" "$beeps"
done <<'CASES'
y|1|yes|0
N|2|no|0
Escape|0|cancelled|0
x F1 C-c n|2|no|4
CASES

# Typed during the pause: left for the next program that reads keys.
start_pane 80 25 "'$ZT' /p10 Wait; stty raw -echo; dd bs=1 count=6 of=next 2>/dev/null; stty sane"
wait_for "Wait"
keys -l "hello"
keys Enter
expect_eq "status" "$(status)" 0
expect_eq "keys typed during the pause" "$(od -An -c "$WORK/next" | tr -d ' ')" 'hello\r'

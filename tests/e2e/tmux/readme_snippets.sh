# The README's menu file and shell snippet, taken from README.md as they
# stand there and run as pasted: korven by name from PATH, the script
# under sh -e, each choice branching as the README says.
. "$(dirname "$0")/lib.sh"

snippet office.mnu > "$WORK/office.mnu"
snippet office.sh > "$WORK/office.sh"
[ -s "$WORK/office.mnu" ] && [ -s "$WORK/office.sh" ] || fail "README.md lost a snippet"
bin=$(dirname "$KORVEN")

# keys sent once the menu shows | what the script prints
while IFS='|' read -r key want; do
    start_pane 80 25 "PATH='$bin':\$PATH sh -e office.sh > out"
    wait_for "Office Main Menu"
    for k in $key; do keys "$k"; sleep 0.05; done
    expect_eq "the script's status after $key" "$(status)" 0
    expect_eq "the script's words after $key" "$(cat "$WORK/out")" "$want"
done <<'CASES'
w|word processor
s|spreadsheet
Down Enter|spreadsheet
q|quit or Esc
Escape|quit or Esc
CASES

# The inline menu through a here-document, as pasted.
snippet inline.sh > "$WORK/inline.sh"
[ -s "$WORK/inline.sh" ] || fail "README.md lost the inline.sh snippet"
while IFS='|' read -r key want; do
    start_pane 80 25 "PATH='$bin':\$PATH sh -e inline.sh > out"
    wait_for "Bravo"
    keys "$key"
    expect_eq "the inline script's status after $key" "$(status)" 0
    expect_eq "the inline script's words after $key" "$(cat "$WORK/out")" "$want"
done <<'CASES'
b|chose 2
Escape|chose 0
CASES

# The gauge snippet, as pasted: its last step shows in the box it leaves.
snippet gauge.sh > "$WORK/gauge.sh"
[ -s "$WORK/gauge.sh" ] || fail "README.md lost the gauge.sh snippet"
start_pane 80 25 "PATH='$bin':\$PATH sh -e gauge.sh"
expect_eq "the gauge script's status" "$(status)" 0
screen | grep -qF "100%" || fail "the gauge snippet did not reach 100"
screen | grep -qF "Step 100" || fail "the gauge snippet's text was not replaced"

# The input line snippet, as pasted: Ada typed, then Enter or Esc.
snippet name.sh > "$WORK/name.sh"
[ -s "$WORK/name.sh" ] || fail "README.md lost the name.sh snippet"
for key in Enter Escape; do
    start_pane 80 25 "PATH='$bin':\$PATH sh -e name.sh > out"
    wait_for "Your name?"
    keys -l Ada
    keys "$key"
    status > /dev/null
    case $key in
    Enter) want="Hello, Ada" ;;
    *) want="no name given" ;;
    esac
    expect_eq "the name script after $key" "$(cat "$WORK/out")" "$want"
done

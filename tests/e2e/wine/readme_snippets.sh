# The README's batch files for DOS and for Windows, taken from README.md
# as they stand there and run as pasted in wine's cmd (as CR LF text),
# with its menu file: each choice or answer branches as the README says.
. "$(dirname "$0")/lib.sh"

snippet office.mnu > "$WORK/office.mnu"
snippet OFFICE.BAT | sed 's/$/\r/' > "$WORK/OFFICE.BAT"
snippet office.cmd | sed 's/$/\r/' > "$WORK/office.cmd"
snippet save.cmd | sed 's/$/\r/' > "$WORK/save.cmd"
snippet inline.cmd | sed 's/$/\r/' > "$WORK/inline.cmd"
snippet name.cmd | sed 's/$/\r/' > "$WORK/name.cmd"
for f in office.mnu OFFICE.BAT office.cmd save.cmd inline.cmd name.cmd; do
    [ -s "$WORK/$f" ] || fail "README.md lost the snippet $f"
done

# batch file | what it shows | keys sent then | what it prints
while IFS='|' read -r file shows keyseq want; do
    start_batch "$file > out.txt"
    wait_for "$shows"
    for k in $keyseq; do keys "$k"; sleep 0.1; done
    status > /dev/null
    expect_eq "$file after $keyseq" "$(tr -d '\r' < "$WORK/out.txt")" "$want"
done <<'CASES'
OFFICE.BAT|Office Main Menu|w|word processor
OFFICE.BAT|Office Main Menu|s|spreadsheet
OFFICE.BAT|Office Main Menu|q|quit or Esc
office.cmd|Office Main Menu|Down Enter|spreadsheet
office.cmd|Office Main Menu|w|word processor
office.cmd|Office Main Menu|q|quit or Esc
save.cmd|Save the changes?|y|saving
save.cmd|Save the changes?|N|not saved
save.cmd|Save the changes?|Escape|cancelled
inline.cmd|Bravo|b|chose 2
name.cmd|Your name?|A d a Enter|Hello, Ada
CASES

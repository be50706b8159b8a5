# A folder or a device is no menu file: korven looks on along PATH and,
# finding nothing, beeps and shows "Couldn't Find"; it never reads a
# device's endless bytes. A pipe is one: a FIFO without a writer reads as
# empty at once (no wait), and `korven <(command)` reads the command's
# output. ".mnu" goes to a last path part without a dot, and a name whose
# ".mnu" file is nowhere is tried as typed. Found further along PATH, the
# real file is read.
. "$(dirname "$0")/lib.sh"

# A korven that hangs all the same does not outlive the test.
trap '[ -s "$WORK/status" ] || kill -9 "$(cat "$WORK/pid" 2>/dev/null)" 2>/dev/null; cleanup' EXIT

mkdir "$WORK/x.mnu"
mkfifo "$WORK/f.mnu"
ln -s /dev/zero "$WORK/zero.mnu"

while IFS='|' read -r name message; do
    start_pane 80 25 "'$KORVEN' $name > out & echo \$! > pid; wait \$!"
    wait_for "$message"
    keys Enter
    expect_eq "status of korven $name" "$(status)" 0
    expect_eq "beep of korven $name" "$(od -An -c "$WORK/out" | tr -d ' ')" '\a'
done <<'CASES'
x|Couldn't Find x.mnu
f|Menu Format Error in f.mnu
zero|Couldn't Find zero.mnu
CASES

# Menus found by the file-name rules, and menus through pipes: keys p
# choose option 2 of each.
mkdir "$WORK/sub" "$WORK/sub.d"
cp "$FIXTURES/main.mnu" "$WORK/sub/main.mnu"
cp "$FIXTURES/main.mnu" "$WORK/sub.d/main.mnu"
cp "$FIXTURES/main.mnu" "$WORK/plain"
mkfifo "$WORK/piped"
while IFS='|' read -r what command; do
    start_pane 80 25 "$command"
    wait_for "Send mail"
    keys p
    expect_eq "status of $what" "$(status)" 2
done <<CASES
a dot only in the folder's name|'$KORVEN' ./sub/main
a dot in a folder's name|'$KORVEN' sub.d/main
a name without its .mnu file|'$KORVEN' plain
a FIFO with a writer|cat '$FIXTURES/main.mnu' > piped & '$KORVEN' piped
process substitution|bash -c "'$KORVEN' <(cat '$FIXTURES/main.mnu')"
CASES

# A folder of the menu's name in the current directory does not hide the
# menu file on PATH.
mkdir "$WORK/main.mnu"
start_pane 80 25 "PATH='$FIXTURES':\$PATH '$KORVEN' main"
wait_for "Send mail"
keys p
expect_eq "status of the menu found on PATH" "$(status)" 2

# "-" reads the menu from standard input, a pipe or a here-document, while
# the keys still come from the terminal; from the terminal itself there is
# no menu to read.
cat > "$WORK/heredoc.sh" <<EOF
'$KORVEN' - <<'END'
:menu
option,Alpha
option,Bravo
:end_menu
END
EOF
while IFS='|' read -r what command; do
    start_pane 80 25 "$command"
    wait_for "Bravo"
    keys b
    expect_eq "status of a menu through $what" "$(status)" 2
done <<CASES
a pipe|printf ':menu\noption,Alpha\noption,Bravo\n:end_menu\n' | '$KORVEN' -
a here-document|sh '$WORK/heredoc.sh'
CASES
start_pane 80 25 "'$KORVEN' - > out 2> err"
wait_for "Couldn't Find -"
keys Enter
expect_eq "status of korven - on the terminal" "$(status)" 0
expect_eq "message of korven - on the terminal" "$(cat "$WORK/err")" "korven: Couldn't Find -"

# A menu file that is not a regular file (a folder, a FIFO, a device) is
# one that is not there: korven looks on along PATH and, finding nothing,
# beeps and shows "Couldn't Find"; it never waits on a FIFO's writer nor
# reads a device's endless bytes. Found further along PATH, the real file
# is read.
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
x|Couldn't Find X.MNU
f|Couldn't Find F.MNU
zero|Couldn't Find ZERO.MNU
CASES

# A folder of the menu's name in the current directory does not hide the
# menu file on PATH.
mkdir "$WORK/main.mnu"
start_pane 80 25 "PATH='$FIXTURES':\$PATH '$KORVEN' main"
wait_for "Send mail"
keys p
expect_eq "status of the menu found on PATH" "$(status)" 2

# Shared steps of the tmux tests: a tmux server of the test's own, a pane
# of a fixed size running a shell command, bounded waits on what the pane
# shows, and the exit status the command left in a file.
#
# The caller sets KORVEN, ZT, PROBE, SLOW_LINK and FIXTURES (CTest does).
set -u

WORK=$(mktemp -d)
SERVER="$WORK/tmux-0"   # the server's socket, removed with WORK
PANES=0
POLLS=${POLLS:-100}     # tries of 50 ms each wait makes before it fails
export LC_ALL=C.UTF-8
unset COLORTERM

t() { tmux -S "$SERVER" -f /dev/null "$@"; }

cleanup() {
    t kill-server 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- the pane shows:" >&2
    t capture-pane -p -t e2e >&2 2>/dev/null
    exit 1
}

# new_pane COLS ROWS: a new tmux server with one pane running WORK/run.sh
# in sh, in WORK.
new_pane() {
    t kill-server 2>/dev/null
    PANES=$((PANES + 1))
    SERVER="$WORK/tmux-$PANES"
    t new-session -d -s e2e -x "$1" -y "$2" -c "$WORK" \
        "env LC_ALL=C.UTF-8 TERM=tmux-256color sh run.sh" || fail "tmux did not start"
    t set-option -g window-size manual
}

# start_pane COLS ROWS COMMAND: a new pane running COMMAND; its exit status
# lands in WORK/status and the pane stays open after it.
start_pane() {
    rm -f "$WORK/status" "$WORK/go"
    printf '%s\necho $? > status\nexec sleep 600\n' "$3" > "$WORK/run.sh"
    new_pane "$1" "$2"
}

screen() { t capture-pane -p -t e2e; }
screen_colours() { t capture-pane -p -e -t e2e; }
# The SGR parameters the pane's colours use, one a line.
colour_params() {
    screen_colours | grep -o "$(printf '\033')\[[0-9;]*m" | tr -d '\033[m' | tr ';' '\n' | sort -u
}
cursor() { t display-message -p -t e2e '#{cursor_x},#{cursor_y},#{cursor_flag}'; }
# position TEXT: "row col" (0-based) where the pane shows TEXT first.
position() {
    screen | awk -v t="$1" '{ i = index($0, t); if (i) { print NR - 1, i - 1; exit } }'
}

# snippet NAME: the fenced block after README.md's "snippet: NAME" mark
# (the caller sets README).
snippet() {
    awk -v mark="<!-- snippet: $1 -->" '
        $0 == mark { found = 1; next }
        found && /^```/ { if (inside) exit; inside = 1; next }
        inside { print }' "$README"
}

# wait_for TEXT: polls the pane (POLLS times, 5 s unless set) until it
# shows TEXT.
wait_for() {
    for _ in $(seq "$POLLS"); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    fail "the pane never showed '$1'"
}

# wait_gone TEXT: polls until the pane no longer shows TEXT.
wait_gone() {
    for _ in $(seq "$POLLS"); do
        screen | grep -qF -- "$1" || return 0
        sleep 0.05
    done
    fail "the pane still shows '$1'"
}

# status: waits for the command's exit status and prints it.
status() {
    for _ in $(seq "$POLLS"); do
        [ -s "$WORK/status" ] && { cat "$WORK/status"; return 0; }
        sleep 0.05
    done
    fail "the command did not end"
}

keys() { t send-keys -t e2e "$@"; }

expect_eq() {  # expect_eq WHAT GOT WANTED
    [ "$2" = "$3" ] || fail "$1: got '$2', wanted '$3'"
}

# expect_terminal_back WHAT: the mode the command wrote to WORK/after is
# the one it wrote to WORK/before, and the pane shows the normal screen
# and the cursor.
expect_terminal_back() {
    expect_eq "terminal mode after $1" "$(cat "$WORK/after")" "$(cat "$WORK/before")"
    expect_eq "screen and cursor after $1" "$(t display -p -t e2e '#{alternate_on},#{cursor_flag}')" "0,1"
}

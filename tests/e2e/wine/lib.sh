# Shared steps of the wine tests: those of the tmux tests (a tmux server of
# the test's own, 80 x 25 panes, bounded waits), with wine's settings in
# the panes, and the two programs and the fixtures copied into the test's
# folder, the current directory of each case. Windows sees that folder on
# its drive Z:.
#
# The caller sets KORVEN_EXE, ZT_EXE, WINE_STATE, FIXTURES (the tmux
# tests' menus) and EXAMPLES (CTest does).
# Wine starts more slowly than a terminal program, the more so on a busy
# machine: each wait allows 15 s.
POLLS=300
. "$(dirname "$0")/../tmux/lib.sh"
. "$(dirname "$0")/wine_env.sh"
export LANG=C.UTF-8  # wine shows frame characters only in a UTF-8 locale

cp "$KORVEN_EXE" "$ZT_EXE" "$FIXTURES"/* "$EXAMPLES/ASK.BAT" "$EXAMPLES/tools.mnu" "$WORK/"

# batch FILE LINES...: a batch file in WORK, a line each, CR LF ended.
batch() {
    f="$WORK/$1"
    shift
    : > "$f"
    for line in "$@"; do printf '%s\r\n' "$line" >> "$f"; done
}

# start_wine COMMAND [COLS ROWS]: a new pane (80 x 25 unless given)
# running COMMAND; its exit code lands in WORK/status. Wine leaves the
# terminal's signal keys on and makes Ctrl-C a console event out of the
# SIGINT: the pane's shell outlives that SIGINT to write the status.
start_wine() { start_pane "${2:-80}" "${3:-25}" "trap : INT; $1"; }

# start_batch FILE [COLS ROWS]: the batch file in wine's cmd.
start_batch() { start_wine "wine cmd /c $1" "${2:-80}" "${3:-25}"; }

# wait_file FILE: polls until WORK/FILE has content.
wait_file() {
    for _ in $(seq "$POLLS"); do
        [ -s "$WORK/$1" ] && return 0
        sleep 0.05
    done
    fail "no $1 was written"
}


# Shared steps of the tests in wine's own console window: an Xvfb server of
# the test's own, wine's console window (wineconsole) running cmd on it,
# keys and clicks sent with xdotool, screenshots of the window compared
# pixel by pixel with ImageMagick, and bounded waits on the screenshots and
# on the files that batch files write.
#
# The caller sets KORVEN_EXE, ZT_EXE, FIT_BUFFER_EXE (tools/fit_buffer.cpp),
# WINE_STATE (the layer's own wine prefix, which the setup test made) and
# EXAMPLES (CTest does).
set -eu  # a failed wait inside $(...) ends the test too
. "$(dirname "$0")/../wine/wine_env.sh"

WORK=$(mktemp -d)
# A prefix of the test's own, hard links to the setup's (wine replaces the
# files it changes, such as the registry, rather than writing into them):
# its own wineserver, so that the tests run side by side, each window the
# foreground window of its own wine.
export WINEPREFIX="$WINE_STATE/prefix-$(basename "$0" .sh)"
WIN=""

# Wine's processes of this test (its wineserver, bound to the test's
# display through its desktop process) end with it.
cleanup() {
    wineserver -k 2>/dev/null || true
    if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    rm -rf "$WORK" "$WINEPREFIX"
}
trap cleanup EXIT
rm -rf "$WINEPREFIX"
cp -al "$WINE_STATE/prefix" "$WINEPREFIX"
cp "$KORVEN_EXE" "$FIT_BUFFER_EXE" "$EXAMPLES/tools.mnu" "$WORK/"

WAIT_S=${WAIT_S:-20}  # the longest one wait lasts, in seconds
# The console window's cells in pixels (the setup's font at 96 dpi) and
# the window's client size for 80 x 25 cells with the vertical scroll bar
# of a buffer taller than the window.
CELL_W=8
CELL_H=16
WIDTH_80=657
HEIGHT_25=400

# within SINCE: true until WAIT_S seconds after SINCE (date +%s).
within() { [ $(($(date +%s) - $1)) -lt "$WAIT_S" ]; }

# step TEXT: what the test does next, for the log of a failed run.
step() { echo "-- $*"; }

# The window as it was at a failure is kept beside the prefix.
fail() {
    echo "FAIL: $*" >&2
    kept="$WINE_STATE/failed-$(basename "$0" .sh).png"
    [ -n "$WIN" ] && import -window "$WIN" "$kept" 2>/dev/null && echo "the window: $kept" >&2
    exit 1
}

# Xvfb on a display number it picks itself (one the other tests do not
# hold), then wine's console window running cmd in WORK.
start_console() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$WORK/display" 2> "$WORK/xvfb.log" &
    XVFB_PID=$!
    since=$(date +%s)
    while within "$since"; do
        [ -s "$WORK/display" ] && break
        sleep 0.05
    done
    [ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(cat "$WORK/display")"
    (cd "$WORK" && exec wine wineconsole cmd < /dev/null > "$WORK/wine.log" 2>&1) &
    since=$(date +%s)
    while within "$since"; do
        WIN=$(xdotool search --name 'cmd.exe' 2>/dev/null | head -1)
        [ -n "$WIN" ] && break
        sleep 0.05
    done
    [ -n "$WIN" ] || fail "wine's console window did not open: $(cat "$WORK/wine.log")"
    wait_size "$WIDTH_80" "$HEIGHT_25"
    since=$(date +%s)
    while within "$since"; do
        xdotool windowfocus "$WIN" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WIN" ] && break
        sleep 0.05
    done
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WIN" ] || fail "the console window took no focus"
    # Keys typed while wine still sets the window up are lost: a line is
    # typed until cmd runs it, then the screen is cleared.
    for _ in 1 2 3 4 5; do
        type_line 'echo up> up.txt'
        for _ in $(seq 40); do
            [ -s "$WORK/up.txt" ] && break 2
            sleep 0.05
        done
    done
    wait_file up.txt
    type_line 'cls& echo clear> clear.txt'
    wait_file clear.txt
}

# wait_size WIDTH HEIGHT: polls until the window's client area has that
# size in pixels.
wait_size() {
    since=$(date +%s)
    while within "$since"; do
        [ "$(xdotool getwindowgeometry "$WIN" 2>/dev/null | awk '/Geometry/ { print $2 }')" = "$1x$2" ] && return 0
        sleep 0.05
    done
    fail "the window is not $1 x $2 pixels: $(xdotool getwindowgeometry "$WIN")"
}

# type_line TEXT: types TEXT and Enter into the window, as real X key events.
type_line() {
    xdotool type --delay 5 -- "$1"
    xdotool key Return
}

# batch FILE LINES...: a batch file in WORK, a line each, CR LF ended.
batch() {
    f="$WORK/$1"
    shift
    : > "$f"
    for line in "$@"; do printf '%s\r\n' "$line" >> "$f"; done
}

# wait_file FILE: polls until WORK/FILE has content.
wait_file() {
    since=$(date +%s)
    while within "$since"; do
        [ -s "$WORK/$1" ] && return 0
        sleep 0.05
    done
    fail "no $1 was written"
}

# expect_rc FILE CODE: the batch file's "rc=N" line in WORK/FILE says CODE.
expect_rc() {
    wait_file "$1"
    got=$(tr -d '\r\n ' < "$WORK/$1")
    [ "$got" = "rc=$2" ] || fail "the exit code was '$got', not rc=$2"
}

# shot: a screenshot of the window's client area, in a new file in WORK
# (it runs in $(...), so no counter would last); prints the file.
shot() {
    f=$(mktemp --suffix=.png "$WORK/shot-XXXXXX")
    import -window "$WIN" "$f" 2>/dev/null || fail "no screenshot"
    echo "$f"
}

# differing A B [CROP_A CROP_B]: the number of pixels that differ between
# two screenshots (or between the areas WxH+X+Y of each). compare's status
# is 1 for images that differ: the count says it.
differing() {
    if [ $# -gt 2 ]; then
        compare -metric AE "$1[$3]" "$2[$4]" null: 2>&1 || true
    else
        compare -metric AE "$1" "$2" null: 2>&1 || true
    fi
}

# changed_box A B: the area WxH+X+Y that holds every pixel that differs.
changed_box() {
    convert "$1" "$2" -compose difference -composite -threshold 0 -format '%@' info: 2>/dev/null
}

# one_cell A B: the screenshots differ in one cell at most, as those of a
# blinking cursor do. (The helpers' variables are the test's too: this one
# leaves the test's "box" alone.)
one_cell() {
    changed=$(changed_box "$1" "$2")
    w=${changed%%x*}
    rest=${changed#*x}
    h=${rest%%+*}
    [ "$w" -le "$CELL_W" ] && [ "$h" -le "$CELL_H" ]
}

# steady: polls until three screenshots in a row, 50 ms apart, are equal
# or differ only by the blinking cursor (wine's window draws what changed
# up to 50 ms late); prints the last one.
steady() {
    last=$(shot)
    still=0
    since=$(date +%s)
    while within "$since"; do
        sleep 0.05
        next=$(shot)
        if [ "$(differing "$last" "$next")" = 0 ] || one_cell "$last" "$next"; then
            still=$((still + 1))
            [ "$still" = 2 ] && echo "$next" && return 0
        else
            still=0
        fi
        last=$next
    done
    fail "the window never stood still"
}

# both_phases: screenshots until two show the cursor on and off (they
# differ within one cell); prints both files. The cursor blinks every
# 100 ms in the layer's prefix.
both_phases() {
    first=$(steady)
    since=$(date +%s)
    while within "$since"; do
        sleep 0.02
        other=$(shot)
        [ "$(differing "$first" "$other")" = 0 ] && continue
        one_cell "$first" "$other" || fail "the window changed beyond the cursor"
        echo "$first $other"
        return 0
    done
    fail "no cursor blinks in the window"
}

# no_blinking: over 5 blink periods of the cursor (and 10 screenshots at
# least, on a slow machine), every screenshot is the same: no cursor shows
# anywhere.
no_blinking() {
    first=$(shot)
    end=$(($(date +%s%N) + 500000000))
    shots=0
    while [ "$(date +%s%N)" -lt "$end" ] || [ "$shots" -lt 10 ]; do
        sleep 0.02
        n=$(differing "$first" "$(shot)")
        [ "$n" = 0 ] || fail "the window changes while the program waits ($n pixels): a blinking cursor, or a late redraw"
        shots=$((shots + 1))
    done
}

# wait_like SHOT...: polls until a screenshot equals one of the given ones
# exactly (0 differing pixels); prints it.
wait_like() {
    since=$(date +%s)
    while within "$since"; do
        now=$(shot)
        for want in "$@"; do
            [ "$(differing "$now" "$want")" = 0 ] && echo "$now" && return 0
        done
        sleep 0.02
    done
    fail "the window never showed $* again ($(differing "$now" "$1") pixels differ from the first)"
}

# wait_moved_over REF BOX [BLACK]: polls until the window has changed from
# REF but shows REF's area BOX (WxH+X+Y) where REF shows it, and the area
# BLACK (when given) is black; prints the screenshot.
wait_moved_over() {
    since=$(date +%s)
    while within "$since"; do
        now=$(shot)
        if [ "$(differing "$now" "$1")" != 0 ] && [ "$(differing "$now" "$1" "$2" "$2")" = 0 ] &&
            { [ $# -lt 3 ] || black "$now" "$3"; }; then
            echo "$now"
            return 0
        fi
        sleep 0.02
    done
    fail "the window never showed $2 of $1 over other cells${3:+, $3 black} ($(differing "$now" "$1" "$2" "$2") pixels differ there)"
}

# black SHOT AREA: the screenshot's area WxH+X+Y is black throughout.
black() { [ "$(convert "$1[$2]" -format '%[max]' info: 2>/dev/null)" = 0 ]; }

# wait_area_at REF BOX AT: polls until the window's area AT shows what REF
# shows in its area BOX (both WxH+X+Y).
wait_area_at() {
    since=$(date +%s)
    while within "$since"; do
        now=$(shot)
        [ "$(differing "$now" "$1" "$3" "$2")" = 0 ] && return 0
        sleep 0.02
    done
    fail "the window never showed $2 of $1 at $3 ($(differing "$now" "$1" "$3" "$2") pixels differ)"
}

# menu_box BEFORE_ON BEFORE_OFF MENU: the area where the menu is drawn: where
# MENU differs from the screenshot before it with the cursor off (the
# smaller of the two areas, as MENU shows no cursor).
menu_box() {
    a=$(changed_box "$1" "$3")
    b=$(changed_box "$2" "$3")
    [ "$(box_area "$b")" -lt "$(box_area "$a")" ] && a=$b
    echo "$a"
}
box_area() {
    w=${1%%x*}
    r=${1#*x}
    echo $((w * ${r%%+*}))
}

# box_down BOX ROWS, box_right BOX COLS: the area BOX, ROWS cells lower or
# COLS cells further right.
box_down() {
    y=${1##*+}
    echo "${1%+*}+$((y + $2 * CELL_H))"
}
box_right() {
    size=${1%%+*}
    x=${1#*+}
    echo "$size+$((${x%+*} + $2 * CELL_W))+${1##*+}"
}

# wait_change FROM: polls until the window has changed from FROM and stands
# still again; prints the screenshot.
wait_change() {
    since=$(date +%s)
    while within "$since"; do
        now=$(steady)
        [ "$(differing "$now" "$1")" != 0 ] && ! one_cell "$now" "$1" && echo "$now" && return 0
        sleep 0.02
    done
    fail "the window never changed from $1"
}

# click ROW COL: a left click on the window's cell (0-based).
click() {
    xdotool mousemove --window "$WIN" $(($2 * CELL_W + CELL_W / 2)) $(($1 * CELL_H + CELL_H / 2)) click 1
}

# wheel up|down N: N turns of the mouse wheel over the window.
wheel() {
    xdotool mousemove --window "$WIN" 100 100
    button=4
    [ "$1" = down ] && button=5
    xdotool click --repeat "$2" --delay 30 "$button"
}

# close_console: cmd leaves, and wine's console window closes with it.
close_console() {
    type_line "exit"
    since=$(date +%s)
    while within "$since"; do
        xdotool search --name 'cmd.exe' > /dev/null 2>&1 || { WIN=""; return 0; }
        sleep 0.05
    done
    fail "the console window stayed open after exit"
}

# Before the tests in wine's console window: the layer's own wine prefix
# (these tests give wine a display, the wine tests in tmux none), made on
# an Xvfb display of its own, with the cursor blinking every 100 ms, so
# that a short look tells a blinking cursor from none. One console window
# opens and closes here: wine's first one in a prefix takes seconds. Each
# test then starts wine anew on its own display.
. "$(dirname "$0")/../wine/wine_env.sh"
set -e
mkdir -p "$HOME"
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3> "$display_file" 2> /dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 200); do
    [ -s "$display_file" ] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$display_file")"
if [ ! -d "$WINEPREFIX/drive_c/windows/system32" ]; then
    # Without the 32-bit wine, wineboot reports a part it cannot start;
    # the prefix is made all the same.
    wineboot --init > "$WINE_STATE/wineboot.log" 2>&1 || true
    [ -d "$WINEPREFIX/drive_c/windows/system32" ] || { cat "$WINE_STATE/wineboot.log"; exit 1; }
fi
reg() { wine reg add "$@" /f < /dev/null > /dev/null 2>&1; }
reg 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /t REG_SZ /d 100
# One font whatever else is installed (wine takes the first that fits):
# cells of 8 x 16 pixels.
reg 'HKCU\Console' /v FaceName /t REG_SZ /d 'DejaVu Sans Mono'
reg 'HKCU\Console' /v FontSize /t REG_DWORD /d 0x00100008
wine wineconsole cmd /c exit < /dev/null > /dev/null 2>&1
wineserver -w

# Before the wine tests: the wine prefix, made once (it stays in the build
# folder), and one wineserver that stays up for all of them, so that each
# program starts in a fraction of a second.
. "$(dirname "$0")/wine_env.sh"
set -e
mkdir -p "$HOME"
# Persistent until the cleanup stops it, or two minutes after the last
# wine process should the cleanup never run. (One already running, left
# by a run that was cut short, is used as it is.)
wineserver -p120 < /dev/null > /dev/null 2>&1 || true
if [ ! -d "$WINEPREFIX/drive_c/windows/system32" ]; then
    # Without the 32-bit wine, wineboot reports a part it cannot start;
    # the prefix is made all the same.
    wineboot --init > "$WINE_STATE/wineboot.log" 2>&1 || true
    [ -d "$WINEPREFIX/drive_c/windows/system32" ] || { cat "$WINE_STATE/wineboot.log"; exit 1; }
fi
wine cmd /c exit < /dev/null > /dev/null 2>&1

# Before the tests in wine's console window: the layer's own wine prefix
# and wineserver, made as the wine tests make theirs (a prefix of its own,
# since these tests give wine a display and the others none), with the
# cursor blinking every 100 ms, so that a short look tells a blinking
# cursor from none.
set -e
sh "$(dirname "$0")/../wine/setup.sh"
. "$(dirname "$0")/../wine/wine_env.sh"
wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /t REG_SZ /d 100 /f < /dev/null > /dev/null 2>&1

# After the tests in wine's console window: the prefix copy of a test that
# was cut short (by its time limit) goes, with its wineserver.
. "$(dirname "$0")/../wine/wine_env.sh"
for prefix in "$WINE_STATE"/prefix-*; do
    [ -d "$prefix" ] || continue
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null
    rm -rf "$prefix"
done
exit 0

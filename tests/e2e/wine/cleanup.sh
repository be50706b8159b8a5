# After the wine tests: the wineserver of their prefix stops.
. "$(dirname "$0")/wine_env.sh"
wineserver -k 2>/dev/null
exit 0

# Wine's settings for the wine tests: its state under the build folder
# (WINE_STATE, which CTest sets), no debug output, no X, no Mono, Gecko
# or menu entries.
export WINEPREFIX="$WINE_STATE/prefix"
export HOME="$WINE_STATE/home"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

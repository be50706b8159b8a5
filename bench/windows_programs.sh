#!/bin/sh
# Sizes of the Windows programs, the DLLs they import, the README's table
# rows of the sizes, and the wall time of one run under wine (a warm
# wineserver, the median of five): korven.exe shown a menu and given its
# hotkey, in a tmux pane, from the start of wine to its exit code.
#
#   sh bench/windows_programs.sh [build folder]
set -e
build=$(cd "${1:-build}" && pwd)
for exe in korven zt; do
    file="$build/windows/$exe.exe"
    echo "$exe.exe: $(stat -c %s "$file") bytes, imports: $(x86_64-w64-mingw32-objdump -p "$file" |
        awk '/DLL Name/ { printf "%s ", $3 }')"
done

echo "the README's rows (sh tools/readme_sizes.sh write $build puts them in):"
sh "$(dirname "$0")/../tools/readme_sizes.sh" rows "$build" | grep '\.exe'

dir=$(mktemp -d)
sock="$dir/tmux"
export WINEPREFIX="$build/wine/prefix" HOME="$build/wine/home" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d" LANG=C.UTF-8
unset DISPLAY
trap 'tmux -S "$sock" kill-server 2>/dev/null; wineserver -k; rm -rf "$dir"' EXIT
mkdir -p "$HOME"
[ -d "$WINEPREFIX/drive_c/windows/system32" ] || wineboot --init > /dev/null 2>&1 || true
wineserver -p30 || true  # one may be running already for this prefix
cp "$build/windows/korven.exe" "$dir/"
printf ':menu\r\ntitle,Bench\r\noption,One\r\noption,Two\r\n:end_menu\r\n' > "$dir/b.mnu"
times=""
for run in 1 2 3 4 5 6; do
    rm -f "$dir/status"
    start=$(date +%s%N)
    tmux -S "$sock" -f /dev/null new-session -d -x 80 -y 25 -c "$dir" \
        "wine korven.exe b.mnu; echo \$? > status"
    until tmux -S "$sock" capture-pane -p | grep -q Bench; do sleep 0.005; done
    tmux -S "$sock" send-keys t
    until [ -s "$dir/status" ]; do sleep 0.005; done
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    [ "$run" -gt 1 ] && times="$times $ms"  # the first run warms the prefix
done
echo "korven.exe under wine, start to exit code: $(echo $times | tr ' ' '\n' | sort -n | sed -n 3p) ms (median of 5)"

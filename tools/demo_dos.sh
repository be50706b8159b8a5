#!/bin/sh
# Opens the DOS programs in a DOSBox window: C: holds KORVEN.EXE, ZT.EXE and
# the examples, and MAIN.BAT shows the example main menu. Leave the menu
# with Quit or Esc to reach the DOS prompt (try ASK, or KORVEN alone for
# its help); EXIT closes DOSBox.
set -e
build=${1:-build}
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
    echo "demo-dos needs a display (DISPLAY is not set)."
    echo "The DOS programs are $build/dos/KORVEN.EXE and $build/dos/ZT.EXE."
    exit 0
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
trap 'exit 1' INT TERM
mkdir "$dir/c"
cp "$build/dos/KORVEN.EXE" "$build/dos/ZT.EXE" "$dir/c/"
for f in examples/*; do
    cp "$f" "$dir/c/$(basename "$f" | tr a-z A-Z)"
done
cat > "$dir/dosbox.conf" <<CONF
[dosbox]
machine=svga_s3
[cpu]
cycles=max
[autoexec]
mount c "$dir/c"
c:
MAIN
CONF
dosbox -conf "$dir/dosbox.conf"

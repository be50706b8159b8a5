#!/bin/sh
# Sizes of the DOS programs and the time of one headless DOSBox run.
#
#   sh bench/dos_programs.sh [build folder]
#
# Prints each .EXE's size against its limit (KORVEN.EXE at most 16 KB,
# ZT.EXE under 12 KB) and the bytes left, the README's table rows of the
# sizes, the ten largest symbols of each program (code and data), and the
# wall time of DOSBox starting, running a batch with both programs (ZT
# draws a box, KORVEN takes option Two by its hotkey, which KEYFEED types)
# and quitting, best of three. The whole-program link inlines most
# functions into dos_main, so the symbols show what stayed apart.
set -e
build=${1:-build}
# name, largest size allowed in bytes, the limit in KB
for entry in "KORVEN 16384 16" "ZT 12287 12"; do
    set -- $entry
    size=$(stat -c %s "$build/dos/$1.EXE")
    if [ "$size" -le "$2" ]; then verdict="$(($2 - size)) bytes left"; else verdict="OVER by $((size - $2))"; fi
    echo "$1.EXE: $size bytes, $((size * 100 / $2))% of its $3 KB limit, $verdict"
done
echo "the README's rows (sh tools/readme_sizes.sh write $build puts them in):"
sh "$(dirname "$0")/../tools/readme_sizes.sh" rows "$build" | grep EXE
for elf in korven_exe zt_exe; do
    echo "largest symbols of $elf (hex size, type, name):"
    nm --size-sort -S -C "$build/dos/$elf.elf" | tail -10 | awk '{ $1 = ""; print "   " $0 }'
done

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/c"
cp "$build/dos/KORVEN.EXE" "$build/dos/ZT.EXE" "$build/tests/e2e/dosbox/KEYFEED.COM" "$dir/c/"
printf ':menu\r\ntitle,Bench\r\noption,One\r\noption,Two\r\n:end_menu\r\n' > "$dir/c/B.MNU"
printf '@ECHO OFF\r\nZT "A box"\r\nKEYFEED 1 0074\r\nKORVEN B\r\n' > "$dir/c/RUN.BAT"
cat > "$dir/dosbox.conf" <<CONF
[dosbox]
machine=svga_s3
memsize=4
[cpu]
cycles=max
[mixer]
nosound=true
[speaker]
pcspeaker=false
[autoexec]
mount c "$dir/c"
c:
call RUN.BAT
exit
CONF
best=""
for run in 1 2 3; do
    start=$(date +%s%N)
    HOME="$dir" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 \
        dosbox -conf "$dir/dosbox.conf" >/dev/null 2>&1
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "DOSBox start, both programs, exit: $best ms (best of 3)"

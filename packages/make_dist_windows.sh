#!/bin/sh
# Makes the zip for Windows users:
#   make_dist_windows.sh korven.exe zt.exe SOURCE-DIR MAN-DIR CMAKE OUTPUT.zip UTF8PROC-LICENSE
# The programs, the manuals (from the man pages in MAN-DIR) and a read-me
# as Windows text (CR LF), the licences (the programs' and that of
# utf8proc, compiled into them), and the example menus and batch files.
set -e
korven=$1 zt=$2 src=$3 man=$4 cmake=$5 out=$6 utf8proc_licence=$7

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dir=$work/dist
mkdir "$dir"
. "$src/packages/zip_steps.sh"

cp "$korven" "$dir/korven.exe"
cp "$zt" "$dir/zt.exe"
for page in korven zt; do
    manual "$page" "$dir/$page.txt"
done
dos_text < "$src/packages/windows/README.TXT" > "$dir/README.TXT"
dos_text < "$src/LICENSE" > "$dir/LICENSE.txt"
dos_text < "$utf8proc_licence" > "$dir/UTF8PROC.txt"
for f in $examples pick.cmd; do
    dos_text < "$src/examples/$f" > "$dir/$f"
done
# The README's batch file for Windows, as it stands there.
sed -n '/<!-- snippet: save.cmd -->/,/^```$/p' "$src/README.md" | sed '1,2d;$d' | dos_text > "$dir/save.cmd"
[ -s "$dir/save.cmd" ] || { echo "make_dist_windows.sh: no save.cmd snippet in README.md" >&2; exit 1; }
make_zip

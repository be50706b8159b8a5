#!/bin/sh
# Makes the zip for DOS users:
#   make_dist_dos.sh KORVEN.EXE ZT.EXE SOURCE-DIR CMAKE OUTPUT.zip
# The programs, the manuals and a read-me as DOS text (CR LF, 8.3 names),
# the example menus and batch files, and the package's LSM description.
set -e
korven=$1 zt=$2 src=$3 cmake=$4 out=$5
changelog=$src/packages/debian/changelog
version=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$changelog")
date=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$changelog" | head -1)" +%Y-%m-%d)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dir=$work/dist
mkdir "$dir"
. "$src/packages/zip_steps.sh"

cp "$korven" "$dir/KORVEN.EXE"
cp "$zt" "$dir/ZT.EXE"
for page in korven zt; do
    manual "$page" "$dir/$(echo $page | tr a-z A-Z).TXT"
done
dos_text < "$src/packages/dos/README.TXT" > "$dir/README.TXT"
dos_text < "$src/LICENSE" > "$dir/LICENSE.TXT"
sed -e "s/@VERSION@/$version/" -e "s/@DATE@/$date/" "$src/packages/dos/KORVEN.LSM" |
    dos_text > "$dir/KORVEN.LSM"
for f in $examples; do
    dos_text < "$src/examples/$f" > "$dir/$(echo "$f" | tr a-z A-Z)"
done
make_zip

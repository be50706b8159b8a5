#!/bin/sh
# Makes the two zips for DOS users:
#   make_dist_dos.sh KORVEN.EXE ZT.EXE SOURCE-DIR MAN-DIR VERSION CMAKE FLAT.zip PACKAGE.zip
# Both hold the programs, the manuals (from the man pages in MAN-DIR) and a
# read-me as DOS text (CR LF, 8.3 names), the example menus and batch
# files, and the package's LSM description. FLAT.zip has them side by side,
# to unpack into a folder of one's own (or DOSBox's C:) and run there.
# PACKAGE.zip is a FreeDOS package, as FreeDOS's package tools unpack it
# into the system's folder: the description in APPINFO, the programs in
# BIN (on the PATH), the documentation and the examples in DOC\KORVEN.
set -e
korven=$1 zt=$2 src=$3 man=$4 version=$5 cmake=$6 flat=$7 package=$8
changelog=$src/packages/debian/changelog
date=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$changelog" | head -1)" +%Y-%m-%d)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$src/packages/zip_steps.sh"

# The package's files by kind, in the folders given.
lay_out() {  # BIN-DIR DOC-DIR APPINFO-DIR
    mkdir -p "$1" "$2" "$3"
    cp "$korven" "$1/KORVEN.EXE"
    cp "$zt" "$1/ZT.EXE"
    for page in korven zt; do
        manual "$page" "$2/$(echo $page | tr a-z A-Z).TXT"
    done
    dos_text < "$src/packages/dos/README.TXT" > "$2/README.TXT"
    dos_text < "$src/LICENSE" > "$2/LICENSE.TXT"
    for f in $examples; do
        dos_text < "$src/examples/$f" > "$2/$(echo "$f" | tr a-z A-Z)"
    done
    sed -e "s/@VERSION@/$version/" -e "s/@DATE@/$date/" "$src/packages/dos/KORVEN.LSM" |
        dos_text > "$3/KORVEN.LSM"
}

dir=$work/flat
lay_out "$dir" "$dir" "$dir"
out=$flat
make_zip

dir=$work/package
lay_out "$dir/BIN" "$dir/DOC/KORVEN" "$dir/APPINFO"
out=$package
make_zip

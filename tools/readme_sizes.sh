#!/bin/sh
# The README's tables of program sizes, from the programs a build made.
#
#   sh tools/readme_sizes.sh rows BUILD            the rows, as the README has them
#   sh tools/readme_sizes.sh write BUILD [README]  puts them into the README
#   sh tools/readme_sizes.sh check BUILD [README]  fails when a size there is
#                                                  more than 2% off
#
# The benches (bench/dos_programs.sh, bench/windows_programs.sh) print the
# rows, `make bench` writes them, and a test checks them. The check allows
# 2% so that a change to the code need not touch the README for a few
# bytes, while a table left behind by a larger change fails.
set -eu
mode=$1
build=$2
readme=${3:-$(dirname "$0")/../README.md}
TOLERANCE_PERCENT=2

# 15220 -> 15,220
grouped() { printf '%s' "$1" | sed -e ':a' -e 's/\([0-9]\)\([0-9]\{3\}\)\($\|,\)/\1,\2\3/' -e 'ta'; }

# One line a program: its file, the name the README gives it, and the
# limit column of its table (none for the Windows programs).
programs() {
    echo "dos/KORVEN.EXE KORVEN.EXE 16,384 bytes"
    echo "dos/ZT.EXE ZT.EXE under 12,288 bytes"
    echo "windows/korven.exe korven.exe"
    echo "windows/zt.exe zt.exe"
}

# The rows of the programs the build has made (a build without the
# cross compiler has no Windows programs).
rows() {
    programs | while read -r file name limit; do
        [ -f "$build/$file" ] || continue
        size=$(stat -c %s "$build/$file")
        if [ -n "$limit" ]; then
            echo "| \`$name\` | $(grouped "$size") bytes | $limit |"
        else
            echo "| \`$name\` | $(grouped "$size") bytes |"
        fi
    done
}

# The size the README gives a program, without its commas; empty if none.
readme_size() {
    sed -n "s/^| \`$1\` | \([0-9,]*\) bytes |.*/\1/p" "$readme" | tr -d , | head -1
}

case $mode in
rows) rows ;;
write)
    rows > "$readme.rows"
    while IFS= read -r row; do
        name=$(printf '%s' "$row" | sed 's/^| `\([^`]*\)`.*/\1/')
        [ -n "$(readme_size "$name")" ] || { echo "no row for $name in $readme" >&2; exit 1; }
        awk -v name="| \`$name\` |" -v row="$row" \
            'index($0, name) == 1 { print row; next } { print }' "$readme" > "$readme.new"
        mv "$readme.new" "$readme"
    done < "$readme.rows"
    rm -f "$readme.rows"
    ;;
check)
    status=0
    for entry in $(programs | awk '{ print $1 ":" $2 }'); do
        file=${entry%%:*} name=${entry#*:}
        size=$(stat -c %s "$build/$file") || { status=1; continue; }
        said=$(readme_size "$name")
        if [ -z "$said" ]; then
            echo "README: no size row for $name" >&2
            status=1
        elif [ $(( (size > said ? size - said : said - size) * 100 )) -gt $((said * TOLERANCE_PERCENT)) ]; then
            echo "README: $name is $(grouped "$said") bytes there, $(grouped "$size") in the build;" \
                "'sh tools/readme_sizes.sh write $build' (or 'make bench') puts the sizes in" >&2
            status=1
        fi
    done
    exit $status
    ;;
*) echo "usage: readme_sizes.sh rows|write|check BUILD [README]" >&2; exit 2 ;;
esac

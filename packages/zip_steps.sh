# Steps the zips take (make_dist_dos.sh, make_dist_windows.sh), sourced
# with src (the source folder), man (the folder of the man pages as built),
# dir (the folder to zip), cmake and out (the zip) set.

# The example menus and batch files both zips hold.
examples="main.mnu tools.mnu letters.mnu startup.mnu main.bat ASK.BAT NAME.BAT pick.mnu PICK.BAT"

# Text with CR LF line ends, whatever it had before.
dos_text() { sed 's/\r*$/\r/'; }

# manual PAGE FILE: the man page PAGE as plain text with CR LF ends.
manual() { groff -man -Tascii -P-cbou "$man/$1.1" | dos_text > "$2"; }

# The zip of everything in dir, made anew at out.
make_zip() {
    mkdir -p "$(dirname "$out")"
    out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
    rm -f "$out"
    (cd "$dir" && "$cmake" -E tar cf "$out" --format=zip -- *)
}

# Frames checked column by column, for the tmux and wine tests: where the
# pane's rows show a character, in display columns (wc -L measures what a
# terminal shows), and whether a frame's sides stand in its corners'
# columns. Sourced after lib.sh, whose screen gives the pane's rows.

# The display columns (from 1) where the pane's rows show CHAR, one row a
# line as "row: columns"; only rows that show it.
columns_of() {
    screen | awk -v c="$1" '{ n = split($0, parts, c); if (n > 1) print NR }' | while read -r row; do
        rest=$(screen | sed -n "${row}p")
        cols=""
        prefix=""
        while case "$rest" in *"$1"*) true ;; *) false ;; esac; do
            prefix="$prefix${rest%%"$1"*}$1"
            rest=${rest#*"$1"}
            cols="$cols $(printf '%s' "$prefix" | wc -L)"
        done
        echo "$row:$cols"
    done
}

# expect_straight WHAT: every row between the corners shows its sides in
# the corners' columns.
expect_straight() {
    left=$(columns_of "╔" | head -1 | awk '{ print $2 }')
    right=$(columns_of "╗" | head -1 | awk '{ print $2 }')
    [ -n "$left" ] || fail "$1: no frame"
    expect_eq "$1: bottom corners" "$(columns_of "╚" | head -1 | cut -d: -f2)" " $left"
    expect_eq "$1: right bottom corner" "$(columns_of "╝" | head -1 | cut -d: -f2)" " $right"
    bad=$(columns_of "║" | while IFS=: read -r row cols; do
        first=$(echo "$cols" | awk '{ print $1 }')
        last=$(echo "$cols" | awk '{ print $NF }')
        [ "$first" = "$left" ] && [ "$last" = "$right" ] || echo "row $row:$cols"
    done)
    [ -z "$bad" ] || fail "$1: sides out of line ($bad), the corners in $left and $right"
}

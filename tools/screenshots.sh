#!/bin/sh
# The pictures at the top of README.md: korven's example main menu and a
# zt box, each captured from a real tmux pane of 80 x 25 and turned into
# SVG by ansi_to_svg.py.
#   screenshots.sh BUILD-DIR OUTPUT-DIR
set -eu
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
examples=$(cd "$here/../examples" && pwd)
work=$(mktemp -d)
socket=$work/tmux
t() { tmux -S "$socket" -f /dev/null "$@"; }
trap 't kill-server 2>/dev/null; rm -rf "$work"' EXIT

# capture NAME TEXT COMMAND: runs COMMAND in a fresh pane, waits (5 s at
# most) until the pane shows TEXT, and writes NAME.svg.
capture() {
    t kill-server 2>/dev/null || true
    socket=$work/tmux-$1   # a server of its own for each picture
    printf 'clear\n%s\nexec sleep 600\n' "$3" > "$work/run.sh"
    t new-session -d -s shot -x 80 -y 25 -c "$examples" \
        "env LC_ALL=C.UTF-8 TERM=tmux-256color PS1= sh $work/run.sh"
    for _ in $(seq 100); do
        t capture-pane -p -t shot | grep -qF -- "$2" && break
        sleep 0.05
    done
    sleep 0.2
    t capture-pane -p -e -N -t shot | python3 "$here/ansi_to_svg.py" 80 25 > "$out/$1.svg"
    echo "$out/$1.svg"
}

capture menu "Office Main Menu" "'$build/korven' main.mnu"
# The box under the command that drew it, as on a shell's screen.
box_args="/s /eYEL /q~YN 'Save the changes?' '~Yes   ~No'"
capture box "Save the changes?" "echo \"\\$ zt $box_args\"; '$build/zt' $box_args"

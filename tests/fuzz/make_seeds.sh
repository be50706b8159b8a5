# Writes the fuzzers' seed inputs into DIR, one folder a fuzzer: the menu
# files of the examples and the tests, zt's argument lists, typical
# terminal input, and frames for the renderer on several terminals.
# Usage: make_seeds.sh SOURCE_DIR DIR
set -eu
src=$1
out=$2
here=$src/tests/fuzz
rm -rf "$out"
mkdir -p "$out/korven_fuzz" "$out/zt_fuzz" "$out/key_decoder_fuzz" "$out/cp437_fuzz" \
    "$out/term_view_fuzz" "$out/text_fuzz" "$out/console_input_fuzz" \
    "$out/answer_fuzz"

seed() {  # seed FUZZER: standard input becomes one seed file
    cat > "$(mktemp "$out/$1/seed-XXXXXX")"
}

# korven: a machine byte, a start byte, keys, then the file.
for f in "$src"/examples/*.mnu "$src"/tests/e2e/tmux/fixtures/*.mnu "$here"/seeds/*.mnu; do
    { printf '\000\000\000'; cat "$f"; } | seed korven_fuzz
    # Down, Down, Enter; and the block named tools, from a PATH directory.
    { printf '\000\000\003\361\361\015'; cat "$f"; } | seed korven_fuzz
    { printf '\000\005\001\361tools\n'; cat "$f"; } | seed korven_fuzz
    { printf '\000\001\000letters\n'; cat "$f"; } | seed korven_fuzz
    { printf '\001'; cat "$f"; } | seed cp437_fuzz
    { printf '\016'; cat "$f"; } | seed text_fuzz
done
printf '\000\003\002\015\033' | seed korven_fuzz   # the help screens

# zt: a machine byte, keys (Y, Esc), then the arguments, NUL-separated.
while IFS= read -r line; do
    { printf '\000\002Y\033'; printf '%s' "$line" | tr '\t' '\000'; } | seed zt_fuzz
done < "$here/seeds/zt_args.txt"
printf '\000\001x' | seed zt_fuzz   # the help screen
# A gauge fed numbers, a text, junk and a Ctrl-Z.
printf '\000\000Copying\000/m\000<10\r\n50\nAll done\n101\n\032 90\n' | seed zt_fuzz

# The key decoder: a flags byte (1: UTF-8), then what a terminal sends.
for keys in '\033[A\033[B\033OD' '\033[1;5C\033[3~' '\033OP\033[[A\033[15~' \
            '\033[12;40R' '\303\251\342\224\200x' '\033[200~paste\033[201~' \
            '\033\033[Z\177\000' '\033O2P\033Ox'; do
    printf "\\001$keys" | seed key_decoder_fuzz
    printf "\\000$keys" | seed key_decoder_fuzz
done
printf '\003h\303\251llo \342\224\200\342\224\202\342\224\214 \377\376 \355\240\200' | seed cp437_fuzz
# The host text library: a byte that picks the code page (14: 866, 3: 850,
# 4: 852, 17: 1251, 25: none), then texts in many scripts, emoji sequences,
# marks; bytes in a code page, and bytes that are not UTF-8.
while IFS= read -r line; do
    for page in '\016' '\003' '\004' '\021' '\031'; do
        { printf "$page"; printf '%s' "$line"; } | seed text_fuzz
    done
done < "$here/seeds/texts.txt"
printf '\016\217\340\250\242\245\342 \260\315\202\r\n\032' | seed text_fuzz
printf '\031\300\257 \355\240\200 \364\220\200\200 \344\270 e\314 \377\376 \357\273\277menu' | seed text_fuzz

# The renderer: settings, then drawing operations (see term_view_fuzz.cpp),
# written here as decimal bytes.
bytes() { for n in "$@"; do printf "\\$(printf %o "$n")"; done; }
text() { bytes "$1" "$2" "$3" "$4" "$(printf %s "$5" | wc -c)"; printf %s "$5"; }
menu() {  # a menu: desktop, framed window with shadow, a bar that moves
    bytes 18 0 0 25 80 177 23   18 5 20 12 40 32 31   18 17 22 1 40 32 8
    bytes 17 5 20 40 205 31   16 5 20 201 31   16 5 59 187 31
    bytes 17 16 20 40 205 31   16 16 20 200 31   16 16 59 188 31
    bytes 18 6 20 10 1 186 31   18 6 59 10 1 186 31
    text 19 7 22 112 '  Edit files  '; text 3 8 22 31 '  Run tests   '
    text 19 7 22 31 '  Edit files  '; text 3 8 22 112 '  Run tests   '
    bytes 36 8 23
}
{ bytes 13 0 0 0; menu; } | seed term_view_fuzz                 # 80 x 25, UTF-8
{ bytes 14 2 0 0; menu; } | seed term_view_fuzz                 # 132 x 43, ASCII, 24-bit
{ bytes 5 3 0 0; menu; } | seed term_view_fuzz                  # 40 x 10
{ bytes 1 4 0 0; menu; } | seed term_view_fuzz                  # 1 x 1, normal screen
# A box on the normal screen below the shell's cursor, 80 x 24.
box() {
    bytes 18 10 20 5 40 32 79   17 10 20 40 196 79   17 14 20 40 196 79
    bytes 18 10 20 5 1 179 79   18 10 59 5 1 179 79
    bytes 16 10 20 218 79   16 10 59 191 79   16 14 20 192 79   0 14 59 217 79
    text 3 12 30 78 'Continue? (Y/N)'; bytes 36 12 46
}
{ bytes 1 1 9 0; box; } | seed term_view_fuzz
{ bytes 0 1 23 79; box; } | seed term_view_fuzz                 # ASCII, cursor bottom right
# Every character once, on the alternate screen and on the normal one.
all() {
    bytes 3 0 0 30 128; n=0; while [ $n -lt 128 ]; do bytes $n; n=$((n + 1)); done
    bytes 3 2 0 207 128; while [ $n -lt 256 ]; do bytes $n; n=$((n + 1)); done
}
{ bytes 7 0 0 0; all; } | seed term_view_fuzz
{ bytes 4 0 0 0; all; } | seed term_view_fuzz
{ bytes 1 2 0 0; all; bytes 6 5 0 0; bytes 7; } | seed term_view_fuzz   # then a resize and a stop

# Console input records, 18 bytes each (see console_input_fuzz.cpp), in
# decimal bytes: a type, then the event.
key() {  # key VIRTUAL-KEY SCAN CHARACTER STATE: pressed once
    bytes 1 0  1 0 0 0  1 0  "$1" 0  "$2" 0  "$3" 0  "$4" 0 0 0
}
mouse() {  # mouse COLUMN ROW BUTTONS FLAGS (each below 256)
    bytes 2 0  "$1" 0  "$2" 0  "$3" 0 0 0  0 0 0 0  "$4" 0 0 0
}
other() {  # other TYPE: a record of that type, all zero
    bytes "$1" 0  0 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0
}
size() {  # size COLUMNS ROWS: a buffer size record
    bytes 4 0  "$1" 0  "$2" 0  0 0 0 0  0 0 0 0  0 0 0 0
}
{ key 65 30 97 0; key 38 72 0 0; key 27 1 0 0; key 9 15 9 16; key 112 59 0 0
  key 65 30 97 2; key 130 0 233 0; } | seed console_input_fuzz    # a, Up, Esc, Shift-Tab, F1, Alt-a, é
{ size 10 3; mouse 20 5 1 0; mouse 20 5 0 0; mouse 20 5 1 2; mouse 0 0 0 4; } | seed console_input_fuzz
{ other 16; other 8; key 13 28 13 0; mouse 79 24 1 0; other 4; } | seed console_input_fuzz

# Answers with every character the shells act on.
printf '%s' "Ada Lovelace" | seed answer_fuzz
printf '%s' "a'b\"c\$(x)\`y\` & | < > ^ % ! ( ) ;" | seed answer_fuzz
printf 'two\r\nlines%%%%' | seed answer_fuzz

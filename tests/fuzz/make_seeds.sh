# Writes the fuzzers' seed inputs into DIR, one folder a fuzzer: the menu
# files of the examples and the tests, zt's argument lists, and typical
# terminal input. Usage: make_seeds.sh SOURCE_DIR DIR
set -eu
src=$1
out=$2
here=$src/tests/fuzz
rm -rf "$out"
mkdir -p "$out/korven_fuzz" "$out/zt_fuzz" "$out/key_decoder_fuzz" "$out/cp437_fuzz"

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
done
printf '\000\003\002\015\033' | seed korven_fuzz   # the help screens

# zt: a machine byte, keys (Y, Esc), then the arguments, NUL-separated.
while IFS= read -r line; do
    { printf '\000\002Y\033'; printf '%s' "$line" | tr '\t' '\000'; } | seed zt_fuzz
done < "$here/seeds/zt_args.txt"
printf '\000\001x' | seed zt_fuzz   # the help screen

# The key decoder: a flags byte (1: UTF-8), then what a terminal sends.
for keys in '\033[A\033[B\033OD' '\033[1;5C\033[3~' '\033OP\033[[A\033[15~' \
            '\033[12;40R' '\303\251\342\224\200x' '\033[200~paste\033[201~' \
            '\033\033[Z\177\000' '\033O2P\033Ox'; do
    printf "\\001$keys" | seed key_decoder_fuzz
    printf "\\000$keys" | seed key_decoder_fuzz
done
printf '\003h\303\251llo \342\224\200\342\224\202\342\224\214 \377\376 \355\240\200' | seed cp437_fuzz

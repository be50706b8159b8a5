# The zip for Windows users, unpacked as a user would: its files in
# Windows text, then its programs, examples and batch files run from the
# unpacked folder in wine's cmd.
. "$(dirname "$0")/lib.sh"

dist=$WORK/dist
mkdir "$dist"
(cd "$dist" && cmake -E tar xf "$WINDOWS_ZIP") || fail "the zip does not unpack"

for f in korven.exe zt.exe README.TXT korven.txt zt.txt LICENSE.txt UTF8PROC.txt main.mnu tools.mnu letters.mnu \
    startup.mnu main.bat ASK.BAT save.cmd; do
    [ -s "$dist/$f" ] || fail "the zip has no $f"
done
for f in "$dist"/*.txt "$dist"/*.TXT "$dist"/*.mnu "$dist"/*.bat "$dist"/*.BAT "$dist"/*.cmd; do
    # Every line ends in CR LF: no LF without its CR.
    [ "$(tr -cd '\n' < "$f" | wc -c)" = "$(grep -c "$(printf '\r')\$" "$f")" ] ||
        fail "$(basename "$f") is not Windows text"
done
cmp -s "$dist/korven.exe" "$KORVEN_EXE" || fail "the zip's korven.exe is not the build's"

# The unpacked folder's own programs and examples; nothing from WORK.
cd "$dist" || exit 1
WORK=$dist

# main.mnu by hotkey from the folder's korven.exe.
start_wine "wine korven.exe main"
wait_for "Office Main Menu"
keys m
expect_eq "korven main from the zip, m" "$(status)" 5

# save.cmd, the README's batch file, answers by %ERRORLEVEL%.
start_batch "save.cmd > answer.txt"
wait_for "Save the changes?"
keys n
wait_file answer.txt
status > /dev/null
expect_eq "save.cmd from the zip, n" "$(tr -d '\r\n' < answer.txt)" "not saved"


# Runs every fuzzer side by side for SECONDS on its seeds and its kept
# corpus, then measures which lines of the code the corpora reach.
# Usage: fuzz_all.sh SOURCE_DIR BUILD_DIR COVERAGE_BUILD_DIR SECONDS
set -eu
src=$1
build=$2
cov_build=$3
seconds=$4
names=""
for f in "$build"/tests/fuzz/*_fuzz; do names="$names $(basename "$f")"; done

mkdir -p "$build/corpus"
echo "fuzzing each target for $seconds s (corpora in $build/corpus)"
pids=""
for name in $names; do
    sh "$src/tests/fuzz/run_fuzz.sh" "$build/tests/fuzz/$name" "$build/seeds/$name" \
        "$build/corpus/$name" "$seconds" > "$build/corpus/$name.result" 2>&1 &
    pids="$pids $!"
done
failed=0
for pid in $pids; do wait "$pid" || failed=1; done

printf '\n%-18s %10s %10s %8s %8s %8s\n' fuzzer runs "runs/s" edges features corpus
for name in $names; do
    r=$build/corpus/$name.result
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$r")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$r")
    last=$(grep -E '^#[0-9]+' "$r" | tail -n 1)
    edges=$(echo "$last" | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
    features=$(echo "$last" | sed -n 's/.*ft: \([0-9]*\).*/\1/p')
    files=$(find "$build/corpus/$name" -type f | wc -l)
    printf '%-18s %10s %10s %8s %8s %8s\n' "$name" "${runs:-?}" "${rate:-?}" "${edges:-?}" \
        "${features:-?}" "$files"
done
if [ "$failed" != 0 ]; then
    grep -l "failed" "$build"/corpus/*.result | while read -r r; do cat "$r"; done
    exit 1
fi

# Line coverage: every input of each corpus once, under a build that
# counts the lines it runs.
echo
profiles=$cov_build/profiles
rm -rf "$profiles"
mkdir -p "$profiles"
objects=""
for name in $names; do
    LLVM_PROFILE_FILE="$profiles/$name.profraw" \
        "$cov_build/tests/fuzz/$name" -runs=0 "$build/corpus/$name" "$build/seeds/$name" \
        > "$profiles/$name.log" 2>&1
    if [ -z "$objects" ]; then objects=$cov_build/tests/fuzz/$name
    else objects="$objects -object=$cov_build/tests/fuzz/$name"; fi
done
llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/all.profdata"
# shellcheck disable=SC2086
llvm-cov report $objects -instr-profile="$profiles/all.profdata" \
    "$src/screen" "$src/menu" "$src/textbox" "$src/platform/posix/key_decoder.cpp" \
    "$src/platform/common/cp437.cpp" "$src/platform/posix/term_view.cpp" \
    "$src/platform/common/unicode_text.cpp" "$src/platform/common/code_pages.cpp" \
    "$src/platform/common/locale_text.cpp" 2>/dev/null | sed "s|$src/||" |
    awk '/^-/ { next } $1 == "Filename" { printf "%-32s %8s %8s %8s %9s\n", "file", "lines", "missed", "lines%", "branches%"; next }
         NF >= 13 { printf "%-32s %8s %8s %8s %9s\n", $1, $8, $9, $10, $13 }'

# Runs one fuzzer for a set time on its seeds and on CORPUS, which keeps
# what it finds; prints libFuzzer's last status line. A crash, a hang (a
# run over 10 s) or a broken promise fails with the input kept in CORPUS/..
# The fuzzer's dictionary, when it has one, lies beside this script: the
# fuzzer's name without "_fuzz", then ".dict".
# Usage: run_fuzz.sh FUZZER SEEDS CORPUS SECONDS
set -eu
fuzzer=$1
seeds=$2
corpus=$3
seconds=$4
name=$(basename "$fuzzer")
dict=$(dirname "$0")/${name%_fuzz}.dict
mkdir -p "$corpus"
artifacts=$(dirname "$corpus")/artifacts/$name/
mkdir -p "$artifacts"
log=$(dirname "$corpus")/$name.log

set -- -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$artifacts"
[ -f "$dict" ] && set -- "$@" -dict="$dict"
if "$fuzzer" "$@" "$corpus" "$seeds" > "$log" 2>&1; then
    grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | tail -n 1
    grep -E 'stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$log"
else
    tail -n 60 "$log"
    echo "$name failed; the input is in $artifacts" >&2
    exit 1
fi

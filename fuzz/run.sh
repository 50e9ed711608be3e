#!/usr/bin/env bash
# Builds the fuzz targets (clang, ASan + UBSan + libFuzzer) and runs each in
# turn, one process at the lowest priority, for the given number of seconds.
#   fuzz/run.sh [seconds] [target ...]     targets: parser positions dialect engine
# Corpora grow in fuzz/corpus-<target>/ (not committed), starting from the
# committed seeds; findings are written to fuzz/artifacts/. Exits non-zero
# when a target found a crash, a leak, a timeout or an out-of-memory input.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(parser positions dialect engine)
build=$root/build/fuzz

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
nice -n 19 ninja -C "$build" -j "${JOBS:-2}" >/dev/null

seeds_of() {
    case $1 in
        parser | engine) echo zanther ;;
        *) echo "$1" ;;
    esac
}
dictionary_of() {
    case $1 in
        parser | engine) echo "-dict=$root/fuzz/zanther.dict" ;;
        dialect) echo "-dict=$root/fuzz/dialect.dict" ;;
    esac
}

# The timeout is wall-clock time, which a process at the lowest priority on a
# busy machine can overrun without any fault. A run whose only finding is a
# timeout counts when that input also overruns alone, at normal priority.
timeout_seconds=120
timed_out_only() {
    local target=$1 log=$2 unit
    grep -q 'ERROR: libFuzzer: timeout' "$log" || return 1
    ! grep -qE '^==[0-9]+==ERROR|deadly signal|runtime error' "$log" || return 1
    unit=$(grep -oE "Test unit written to [^ ]*timeout-[0-9a-f]+" "$log" | tail -1 | sed 's/Test unit written to //')
    [ -n "$unit" ] || return 1
    if timeout $((2 * timeout_seconds)) "$build/fuzz_$target" -timeout="$timeout_seconds" "$unit" >/dev/null 2>&1; then
        rm -f "$unit"
        return 0
    fi
    return 1
}

mkdir -p fuzz/artifacts
failed=()
for target in "${targets[@]}"; do
    corpus=$root/fuzz/corpus-$target
    logs=$build/logs-$target
    mkdir -p "$corpus"
    rm -rf "$logs" && mkdir -p "$logs"
    echo "== fuzz_$target for ${seconds}s"
    # -jobs=1 runs the fuzzer in a child that writes fuzz-0.log in the current folder.
    (cd "$logs" && nice -n 19 "$build/fuzz_$target" -workers=1 -jobs=1 \
        -max_total_time="$seconds" -timeout="$timeout_seconds" -rss_limit_mb=2560 -report_slow_units=60 -print_final_stats=1 \
        -artifact_prefix="$root/fuzz/artifacts/$target-" $(dictionary_of "$target") \
        "$corpus" "$root/fuzz/seeds/$(seeds_of "$target")" >/dev/null 2>&1) || true
    log=$logs/fuzz-0.log
    if [ ! -s "$log" ]; then
        echo "fuzz_$target: did not run (no log)"
        failed+=("$target")
        continue
    fi
    if timed_out_only "$target" "$log"; then
        echo "fuzz_$target: a timeout that does not reproduce on its own (machine load); ignored"
    elif grep -qE '^==[0-9]+==ERROR|deadly signal|ERROR: libFuzzer|Test unit written to [^ ]*-(crash|leak|timeout|oom)-' "$log"; then
        failed+=("$target")
        grep -E -A40 '^==[0-9]+==ERROR|ERROR: libFuzzer|runtime error' "$log" | head -60
        grep -E 'Test unit written to [^ ]*-(crash|leak|timeout|oom)-' "$log"
    fi
    grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | tail -1
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" | tr '\n' ' '
    echo
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: findings in ${failed[*]} (see fuzz/artifacts/ and $build/logs-*/fuzz-0.log)" >&2
    exit 1
fi
echo "fuzz: no findings"

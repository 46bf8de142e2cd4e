#!/usr/bin/env bash
# Builds the fuzz targets (clang-14, libFuzzer, address and undefined-behaviour sanitizers) in
# build-fuzz/ and runs each over its seed corpus in fuzz/corpus/<target>/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   SECONDS per target (default 600); default every target
# New inputs the fuzzer finds go to build-fuzz/corpus/<target>/ (the committed seeds stay as they
# are); a crash, hang, leak or sanitizer report stops with the input written to
# build-fuzz/findings/ and a non-zero exit. FUZZ_JOBS targets run at once (default 4).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
shift || true
"$root/scripts/deps.sh"
build="$root/build-fuzz"
# The same compile cache settings as the other builds, so a new clone's fuzz build hits too.
BUILD_TYPE=RelWithDebInfo BUILD_TARGET=fuzz_targets "$root/scripts/build.sh" "$build" -DCMAKE_CXX_COMPILER=clang++-14 \
    -DLASTWALL_FUZZ=ON -DLASTWALL_BENCH=OFF
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
mkdir -p "$build/findings" "$build/logs"
run_one() {
    local target="$1"
    mkdir -p "$build/corpus/$target"
    if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
        "$build/corpus/$target" "$root/fuzz/corpus/$target" >"$build/logs/$target.txt" 2>&1; then
        echo "fuzz $target: no finding ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.txt" | grep -o '[0-9]*$') runs)"
    else
        echo "fuzz $target: FINDING (see $build/logs/$target.txt)"
        tail -n 40 "$build/logs/$target.txt"
        return 1
    fi
}
export -f run_one
export build root seconds
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-4}" -I{} bash -c 'run_one {}'

#!/usr/bin/env bash
# Plays defence levels 1 to N (default 100) with random touches, level L with seed L, one run
# each that ends with the level, all in one data folder that has passed level 1 first (so a save
# exists from the start). The game is the address and undefined-behaviour sanitizer build.
# Every run must end its level (exit 0) with no sanitizer report, and every start must find the
# save file intact.
#
# usage: scripts/soak.sh [--levels N] [--frames N] [--program PATH] [--data-dir DIR]
#   --program  the game to run (default: builds build-sanitize and runs its lastwall)
#   --data-dir the data folder (default: a new temporary one, removed when the soak passes)
set -euo pipefail
name=soak
levels=100
frames=7200
build_dir=build-sanitize
build_flags=(-DLASTWALL_SANITIZE=ON)
export BUILD_TYPE=Debug
source "$(dirname "$0")/level-runs.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="suppressions=$root/tests/engine/sdl/lsan_suppressions.txt:print_suppressions=0"

# A run of one level; its output goes to $data/run-NAME.txt.
play() {
    local run="$1"
    shift
    local log="$data/run-$run.txt"
    local code=0
    "$program" --headless --quit-after-level --frames "$frames" --data-dir "$data" "$@" \
        >"$log" 2>&1 || code=$?
    if grep -qE "runtime error:|AddressSanitizer|LeakSanitizer" "$log"; then
        fail "$run: a sanitizer report" "$log"
    fi
    [ "$code" -eq 0 ] || fail "$run: exit $code" "$log"
}

play start --level 1 --seed 1 --input "$root/tests/data/battle_win.txt"
grep -q '"LevelReached":[1-9]' "$data/gameData.json" || fail "level 1 was not passed" \
    "$data/run-start.txt"
for level in $(seq 1 "$levels"); do
    play "$level" --level "$level" --seed "$level" --random-input "$level"
    grep -q "LoadJsonData::Hashes is ravny" "$data/run-$level.txt" ||
        fail "level $level: the save file failed its check at the start" "$data/run-$level.txt"
    echo "soak: level $level ended: $(grep -o 'QuitAfterLevel:: the level is over: .*' \
        "$data/run-$level.txt" | head -1 | cut -d: -f4-)"
done
# The save the last level left, read by one more start.
"$program" --headless --frames 30 --data-dir "$data" >"$data/run-end.txt" 2>&1 ||
    fail "the last start failed" "$data/run-end.txt"
grep -q "LoadJsonData::Hashes is ravny" "$data/run-end.txt" ||
    fail "the save the last level left failed its check" "$data/run-end.txt"
echo "soak: $levels levels played"
[ "$own_data" -eq 0 ] || rm -rf "$data"

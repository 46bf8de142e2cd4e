#!/usr/bin/env bash
# Plays defence levels 1 to N (default 10) in order in one data folder with the hero's hold
# script, one run each that ends with the level, and checks that each was won: the victory in
# the run's log, the level's start and success events in analytics.jsonl, an intact save at each
# later start, and at the end the levels reached and a star count for each level in the save.
#
# usage: scripts/playthrough.sh [--levels N] [--frames N] [--program PATH] [--data-dir DIR]
#                               [--input FILE]
#   --input    the script every level plays (default: tests/data/hero_hold_level1.txt)
#   --program  the game to run (default: builds build and runs its lastwall)
#   --data-dir the data folder (default: a new temporary one, removed when every level is won)
set -euo pipefail
name=playthrough
levels=10
frames=9000
build_dir=build
build_flags=()
source "$(dirname "$0")/level-runs.sh"
script="${script:-$root/tests/data/hero_hold_level1.txt}"

for level in $(seq 1 "$levels"); do
    log="$data/run-$level.txt"
    code=0
    "$program" --headless --level "$level" --seed "$level" --input "$script" --quit-after-level \
        --frames "$frames" --data-dir "$data" >"$log" 2>&1 || code=$?
    [ "$code" -eq 0 ] || fail "level $level: exit $code" "$log"
    grep -q "GameManager Victory" "$log" || fail "level $level was not won" "$log"
    if [ "$level" -gt 1 ]; then
        grep -q "LoadJsonData::Hashes is ravny" "$log" ||
            fail "level $level: the save file failed its check at the start" "$log"
    fi
    echo "playthrough: level $level won"
done
analytics="$data/analytics.jsonl"
for event in qn4_0_StartLevel qn4_EndLevelSuccess; do
    count="$(grep -c "\"$event\"" "$analytics" || true)"
    [ "$count" -ge "$levels" ] || fail "$event logged $count times for $levels levels" "$analytics"
done
grep -q '"qn_currentTypeGameplay":"defence"' "$analytics" ||
    fail "no level event of the defence mode" "$analytics"
save="$(head -n 1 "$data/gameData.json")"
grep -q "\"LevelReached\":$levels[,}]" <<<"$save" ||
    fail "the save does not show level $levels reached" "$data/gameData.json"
stars="$(grep -o '"LevelStars":\[[^]]*\]' <<<"$save" | tr -cd '0-9,' | tr ',' '\n' | head -n "$levels")"
[ "$(grep -c '^[1-3]$' <<<"$stars")" -eq "$levels" ] ||
    fail "the save lacks a star count for each of the $levels levels" "$data/gameData.json"
echo "playthrough: $levels levels won"
[ "$own_data" -eq 0 ] || rm -rf "$data"

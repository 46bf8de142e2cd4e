#!/usr/bin/env bash
# Plays a new game headless with --autoplay from the start scene to the end of defence level N
# (default 30) and prints a table per level. Fails when the run ends before level N, when the
# player reports a softlock, or when the save fails its integrity check at a start.
#   scripts/campaign.sh [N]        LASTWALL_BUILD=DIR picks the build folder (default build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
levels="${1:-30}"
if ! [[ "$levels" =~ ^[0-9]+$ ]] || [ "$levels" -lt 1 ]; then
    echo "usage: scripts/campaign.sh [N]   (N: the last defence level to play, 1 or more)" >&2
    exit 2
fi
build="${LASTWALL_BUILD:-$root/build}"
if [ ! -x "$build/lastwall" ]; then
    echo "campaign: no game at $build/lastwall; build it first: scripts/build.sh $build" >&2
    exit 2
fi
data="$(mktemp -d "${TMPDIR:-/tmp}/lastwall-campaign.XXXXXX")"
echo "campaign to level $levels, data folder $data"
exec python3 "$root/scripts/campaign_run.py" "$build/lastwall" "$data" "$levels"

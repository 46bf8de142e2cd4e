#!/usr/bin/env bash
# Builds in release mode and runs every benchmark.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
BUILD_TYPE=Release "$root/scripts/build.sh" "$root/build-release"
# The window benchmark needs a display: without one, the run goes under a virtual display.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" "$root/build-release/bench/lastwall-bench" "$@"
fi
"$root/build-release/bench/lastwall-bench" "$@"

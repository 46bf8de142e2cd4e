#!/usr/bin/env bash
# Builds in release mode and runs every benchmark.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
BUILD_TYPE=Release "$root/scripts/build.sh" "$root/build-release"
"$root/build-release/bench/lastwall-bench" "$@"

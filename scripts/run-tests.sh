#!/usr/bin/env bash
# Installs what is missing, checks that no module includes one of a higher layer, then builds and
# runs every test twice: a normal build with warnings as errors, and an address +
# undefined-behaviour sanitizer build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/check-layers.py"
jobs="$(nproc)"
"$root/scripts/build.sh" "$root/build" -DLASTWALL_WERROR=ON
(cd "$root/build" && ctest --output-on-failure -j "$jobs")
BUILD_TYPE=Debug "$root/scripts/build.sh" "$root/build-sanitize" -DLASTWALL_WERROR=ON -DLASTWALL_SANITIZE=ON
(cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs")

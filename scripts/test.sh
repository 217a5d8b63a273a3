#!/usr/bin/env bash
# Builds everything (program, tests, benchmark) and runs every test, offscreen.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
"$repo/scripts/install-deps.sh"
cmake -S "$repo" -B "$repo/build-tests" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$repo/build-tests"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$repo/build-tests" --output-on-failure -j "$(nproc)"

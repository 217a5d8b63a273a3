#!/usr/bin/env bash
# Pictures of the program started on damaged copies of the real archive, under Xvfb on a
# 1366x768 screen, into the given folder (default: ./screenshots-danni): each box as the
# user meets it and answers it, and the main window after it; boxes.txt lists every box
# (size, whether it fits the screen, icon, default button, text). With state names after
# the folder (scripts/damage-screenshots.sh shots 12-riga-x7), only those states.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-screenshots-danni}" && cd "${1:-screenshots-danni}" && pwd)
"$repo/scripts/install-deps.sh"
cmake -S "$repo" -B "$repo/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF
cmake --build "$repo/build-release" --target qv_damage_screenshots
archive="${QV_ARCHIVIO:-$repo/../shared/data/archivio}"
(cd "$out" && env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1366x768x24" \
   "$repo/build-release/src/qv_damage_screenshots" "$out" "$archive" "${@:2}")
echo "Pictures in $out"

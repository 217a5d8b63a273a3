#!/usr/bin/env bash
# Pictures of the program started on damaged copies of the real archive, under Xvfb on a
# 1366x768 screen, into the given folder (default: ./screenshots-danni): each box as the
# user meets it and answers it, and the main window after it; boxes.txt lists every box
# (size, whether it fits the screen, icon, default button, text). With state names after
# the folder (scripts/damage-screenshots.sh shots 12-riga-x7), only those states.
set -euo pipefail
source "$(dirname "$0")/program.sh"
repo=$qv_repo
out=$(mkdir -p "${1:-screenshots-danni}" && cd "${1:-screenshots-danni}" && pwd)
"$repo/scripts/install-deps.sh"
qv_configure "$qv_release_build"
qv_build "$qv_release_build" qv_damage_screenshots
archive="${QV_ARCHIVIO:-$repo/../shared/data/archivio}"
(cd "$out" && env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1366x768x24" \
   "$repo/build-release/src/qv_damage_screenshots" "$out" "$archive" "${@:2}")
echo "Pictures in $out"

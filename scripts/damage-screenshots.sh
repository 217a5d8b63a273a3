#!/usr/bin/env bash
# Pictures of the program started on damaged copies of the real archive, under Xvfb on a
# 1366x768 screen, into the given folder (default: ./screenshots-danni): each box as the
# user meets it and answers it, and the main window after it; boxes.txt lists every box
# (size, whether it fits the screen, icon, default button, text). With state names after
# the folder (scripts/damage-screenshots.sh shots 12-riga-x7), only those states.
set -euo pipefail
source "$(dirname "$0")/program.sh"
qv_build_tool "${1:-screenshots-danni}" qv_damage_screenshots
(cd "$qv_out" && env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1366x768x24" \
   "$qv_release_build/src/qv_damage_screenshots" "$qv_out" "$qv_archive" "${@:2}")
echo "Pictures in $qv_out"

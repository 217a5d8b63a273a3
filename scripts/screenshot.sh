#!/usr/bin/env bash
# Pictures of the main window's pages under Xvfb, on the real archive, into the
# given folder (default: ./screenshots); with window names after the folder
# (scripts/screenshot.sh shots Form44 Form57), pictures of those windows only.
set -euo pipefail
source "$(dirname "$0")/program.sh"
qv_build_tool "${1:-screenshots}" qv_screenshot
work=$(mktemp -d)
qv_fill "$work"
(cd "$work" && xvfb-run -a -s "-screen 0 1280x1024x24" "$qv_release_build/src/qv_screenshot" "$qv_out" "${@:2}")
rm -rf "$work"
echo "Pictures in $qv_out"

#!/usr/bin/env bash
# Pictures of the main window's pages under Xvfb, on the real archive, into the
# given folder (default: ./screenshots); with window names after the folder
# (scripts/screenshot.sh shots Form44 Form57), pictures of those windows only.
set -euo pipefail
source "$(dirname "$0")/program.sh"
repo=$qv_repo
out=$(mkdir -p "${1:-screenshots}" && cd "${1:-screenshots}" && pwd)
"$repo/scripts/install-deps.sh"
qv_configure "$qv_release_build"
qv_build "$qv_release_build" qv_screenshot
work=$(mktemp -d)
archive="${QV_ARCHIVIO:-$repo/../shared/data/archivio}"
cp "$archive"/arcena.sl1 "$archive"/datelista.txt "$archive"/ruotanazionale.dat "$work/"
chmod u+w "$work"/*
(cd "$work" && xvfb-run -a -s "-screen 0 1280x1024x24" "$repo/build-release/src/qv_screenshot" "$out" "${@:2}")
rm -rf "$work"
echo "Pictures in $out"

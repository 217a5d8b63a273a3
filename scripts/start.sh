#!/usr/bin/env bash
# Builds Quadrivento and starts it in its program folder (by default the user's
# data folder for Quadrivento; QUADRIVENTO_HOME names another). A folder without
# an archive is filled first from the real archive (QV_ARCHIVIO names another copy).
set -euo pipefail
source "$(dirname "$0")/program.sh"
if ! "$qv_repo/scripts/install-deps.sh"; then
  echo "Quadrivento: installing the packages failed; read the apt-get lines above." >&2
  exit 1
fi
qv_configure "$qv_release_build"
qv_build "$qv_release_build"
folder=$(qv_program_folder)
qv_fill "$folder"
cd "$folder"
exec "$qv_release_build/src/quadrivento"

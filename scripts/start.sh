#!/usr/bin/env bash
# Builds Quadrivento and starts it in its program folder (by default the user's
# data folder for Quadrivento; QUADRIVENTO_HOME names another). A folder without
# an archive is filled first from the real archive (QV_ARCHIVIO names another copy).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
"$repo/scripts/install-deps.sh"
cmake -S "$repo" -B "$repo/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF
cmake --build "$repo/build-release" --target quadrivento
folder="${QUADRIVENTO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/Quadrivento}"
mkdir -p "$folder/files"
if [ ! -f "$folder/arcena.sl1" ]; then
  archive="${QV_ARCHIVIO:-$repo/../shared/data/archivio}"
  for f in arcena.sl1 datelista.txt ruotanazionale.dat; do
    cp "$archive/$f" "$folder/$f"
    chmod u+w "$folder/$f"
  done
fi
# The dream dictionary belongs to the program: a newer one replaces the copy in the folder.
cp -f "$repo/data/cabala.dat" "$folder/cabala.dat"
for f in "$repo"/data/*; do
  [ -e "$f" ] && [ ! -e "$folder/$(basename "$f")" ] && cp "$f" "$folder/"
done
cd "$folder"
exec "$repo/build-release/src/quadrivento"

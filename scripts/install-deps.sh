#!/usr/bin/env bash
# Installs what Quadrivento needs to build, test and run on Debian (12 or later).
set -euo pipefail
# The DejaVu fonts are the program's face; the extra package holds their condensed faces
# (narrow captions), which are otherwise drawn narrower from the regular faces. bindfs and
# fuse3 show a test's program folder as a shared folder that passes locks on.
packages=(g++ cmake ninja-build qt6-base-dev qt6-charts-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth fonts-dejavu-core fonts-dejavu-extra x11-utils clang libclang-rt-dev lld ccache
          bindfs fuse3)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q "${missing[@]}"

#!/usr/bin/env bash
# The check of the README's first command, run by scripts/test.sh: the steps of
# scripts/start.sh (scripts/program.sh) as a new user meets them. It configures the
# program's build with start.sh's options in a new folder and has Ninja plan the
# program's build there; then it fills a new program folder from the real archive and
# starts the program given (the one the test build made, built from the same sources)
# under Xvfb, with a new user's settings, and finds its main window and the terms of use
# shown at a first start.
#   scripts/check-start.sh <program>
set -euo pipefail
source "$(dirname "$0")/program.sh"

# Inside Xvfb: starts the program in the folder and waits for the two windows.
if [ "${1:-}" = "--inside" ]; then
  program=$2 folder=$3 log=$4
  set +e  # the polling below expects commands that find nothing
  (cd "$folder" && exec "$program") >"$log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  shown() {  # the titles of the windows on show
    xwininfo -root -children 2>/dev/null | grep -o '^ *0x[0-9a-f]*' | while read -r id; do
      xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' &&
        xwininfo -id "$id" | sed -n 's/^xwininfo: Window id: 0x[0-9a-f]* "\(.*\)"$/\1/p'
    done
  }
  for _ in $(seq 1 120); do
    titles=$(shown)
    if grep -qx "Quadrivento" <<<"$titles" && grep -qx "Quadrivento Regole di Utilizzo" <<<"$titles"; then
      echo "Quadrivento started: its main window and the terms of use are on show."
      exit 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  echo "Quadrivento: starting the program failed: its main window and the terms of use were not shown" \
       "(windows on show: ${titles:-none}); read $log." >&2
  exit 1
fi

program=$(realpath "${1:?the program to start}")
build="$qv_repo/build-start"
rm -rf "$build"
qv_configure "$build"
qv_step "planning the program's build (ninja -n)" "$build/logs/plan.log" ninja -C "$build" -n quadrivento >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$(QUADRIVENTO_HOME="$work/programma" qv_program_folder)
qv_fill "$folder"
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1366x768x24" "$0" --inside "$program" "$folder" "$build/logs/start.log"

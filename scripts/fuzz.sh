#!/usr/bin/env bash
# Runs every fuzz target of a build configured with -DQV_BUILD_FUZZ=ON for a few seconds
# each, over its seed corpus: the inputs kept in tests/fuzz/corpus/<target>/ (every
# crash found is kept there as a test case) and slices of the real archive's files.
# Usage: scripts/fuzz.sh BUILD_FOLDER [SECONDS_EACH]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-5}
archivio=${QV_ARCHIVIO:-$repo/../shared/data/archivio}
work=$build/fuzz-run
targets=(archive_file date_list national_file document paste_import update_check dream_dictionary)

# Seeds from the real files, sliced at run time (the archive stays out of the repository).
rm -rf "$work/seeds"
for t in "${targets[@]}"; do mkdir -p "$work/seeds/$t" "$work/found/$t"; done
mkdir -p "$work/crashes"
if [ -f "$archivio/arcena.sl1" ]; then
  a=$archivio/arcena.sl1 d=$archivio/datelista.txt n=$archivio/ruotanazionale.dat
  head -c $((2 + 50 * 40)) "$a" >"$work/seeds/archive_file/first-40"
  { head -c 2 "$a"; tail -c $((50 * 40)) "$a"; } >"$work/seeds/archive_file/last-40"
  head -n 40 "$d" >"$work/seeds/date_list/first-40"
  tail -n 40 "$d" >"$work/seeds/date_list/last-40"
  head -n 40 "$n" >"$work/seeds/national_file/first-40"
  tail -n 40 "$n" >"$work/seeds/national_file/last-40"
  # The update's input: live draw count, size of the downloaded draws file, the file, the date list.
  for live in 39 40; do
    { printf '%s\n%s\n' "$live" $((2 + 50 * 40)); head -c $((2 + 50 * 40)) "$a"; head -n 40 "$d"; } \
      >"$work/seeds/update_check/live-$live"
  done
else
  echo "fuzz: $archivio not found, the real files give no seeds"
fi
# The shipped dream dictionary, behind a word of its own.
if [ -f "$repo/data/cabala.dat" ]; then
  { echo abete; head -c 6000 "$repo/data/cabala.dat"; } >"$work/seeds/dream_dictionary/shipped"
fi

# One target: its line of runs, or its last lines and where its crash is kept.
fuzz() {
  local t=$1 log=$work/$1.log
  local corpus=("$work/found/$t" "$work/seeds/$t")
  [ -d "$repo/tests/fuzz/corpus/$t" ] && corpus+=("$repo/tests/fuzz/corpus/$t")
  if "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=1024 \
       -artifact_prefix="$work/crashes/$t-" "${corpus[@]}" >"$log" 2>&1; then
    echo "fuzz_$t: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" || echo done)"
  else
    tail -n 40 "$log"
    echo "fuzz_$t FAILED: the input is in $work/crashes/; fix the fault and keep the input in tests/fuzz/corpus/$t/"
    return 1
  fi
}

# As many targets at once as there are cores, each on one; their reports in the order above.
status=0
for ((first = 0; first < ${#targets[@]}; first += $(nproc))); do
  pids=()
  for t in "${targets[@]:first:$(nproc)}"; do
    fuzz "$t" >"$work/$t.report" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
done
for t in "${targets[@]}"; do cat "$work/$t.report"; done
exit $status

# The steps of scripts/start.sh, sourced by it and by the check of the test run
# (scripts/check-start.sh), so that the check does what a new user's first command does.
# Every step writes its output to a log; a failed step says in one line which step
# failed and which log to read.

qv_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The folder of the program's build, and its configuration.
qv_release_build="$qv_repo/build-release"
qv_release_options=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF)

# qv_step <what> <log> <command...>: runs the command, its output shown and kept in the log.
qv_step() {
  local what=$1 log=$2
  shift 2
  mkdir -p "$(dirname "$log")"
  if ! "$@" 2>&1 | tee "$log"; then
    echo "Quadrivento: $what failed; read $log for the cause." >&2
    return 1
  fi
}

# qv_configure <build folder>: configures the program's build as scripts/start.sh does.
qv_configure() {
  qv_step "configuring the build (cmake)" "$1/logs/configure.log" \
    cmake -S "$qv_repo" -B "$1" "${qv_release_options[@]}"
}

# qv_build <build folder> [target]: builds the program, or another target of its build.
qv_build() {
  local target=${2:-quadrivento}
  qv_step "building $target" "$1/logs/build-$target.log" cmake --build "$1" --target "$target"
}

# The program folder: QUADRIVENTO_HOME, or the user's data folder for Quadrivento.
qv_program_folder() {
  echo "${QUADRIVENTO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/Quadrivento}"
}

# The folder of the real archive; QV_ARCHIVIO names another copy.
qv_archive="${QV_ARCHIVIO:-$qv_repo/../shared/data/archivio}"

# qv_fill <program folder>: a folder without an archive gets the real archive; the
# program's own data files go in, the dream dictionary always.
qv_fill() {
  local folder=$1 archive=$qv_archive f
  mkdir -p "$folder/files"
  if [ ! -f "$folder/arcena.sl1" ]; then
    for f in arcena.sl1 datelista.txt ruotanazionale.dat; do
      if [ ! -f "$archive/$f" ]; then
        echo "Quadrivento: filling the program folder failed; $archive/$f is missing (QV_ARCHIVIO names the folder of the archive)." >&2
        return 1
      fi
      cp "$archive/$f" "$folder/$f"
      chmod u+w "$folder/$f"
    done
  fi
  # The dream dictionary belongs to the program: a newer one replaces the copy in the folder.
  cp -f "$qv_repo/data/cabala.dat" "$folder/cabala.dat"
  for f in "$qv_repo"/data/*; do
    if [ -e "$f" ] && [ ! -e "$folder/$(basename "$f")" ]; then cp "$f" "$folder/"; fi
  done
}

# qv_build_tool <pictures folder> <tool>: for the picture scripts, the folder made (its full
# path in qv_out), the packages installed and the tool built with the program's options.
qv_build_tool() {
  qv_out=$(mkdir -p "$1" && cd "$1" && pwd)
  "$qv_repo/scripts/install-deps.sh"
  qv_configure "$qv_release_build"
  qv_build "$qv_release_build" "$2"
}

#!/usr/bin/env bash
# Checks that the documents name only paths of the tree (scripts/check-docs.sh); builds
# everything (program, tests, benchmark) and runs every test, offscreen; checks
# the steps of scripts/start.sh (scripts/check-start.sh); then
# builds the core and its tests again with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, folder build-asan), runs them, and runs each fuzz target for a few seconds.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
# The documents name only files and folders that exist.
"$repo/scripts/check-docs.sh"
"$repo/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen

# The compile cache: a machine that keeps it between runs builds again only what changed.
# The paths of the checkout are left out of what is cached (its sources are named from the
# checkout's top, and the build folder is not hashed), so any checkout of the project
# shares the cache.
export CCACHE_BASEDIR="$repo" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
cached=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$repo/=")

# Both builds link with lld, and this one is optimised less with line tables only: it compiles in
# far less time than -O2 -g and its failures still name files and lines.
cmake -S "$repo" -B "$repo/build-tests" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cached[@]}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
cmake --build "$repo/build-tests"
ctest --test-dir "$repo/build-tests" --output-on-failure -j "$(nproc)"
# The README's first command as a new user meets it, with the program just built.
"$repo/scripts/check-start.sh" "$repo/build-tests/src/quadrivento"

# Optimised a little with line tables only: its reports still name files and lines, and the
# program's code runs under the sanitizers twice as fast as unoptimised for about the same
# compile time. The windows and their tests stay out of it: under the sanitizers they were three
# quarters of its compile time.
cmake -S "$repo" -B "$repo/build-asan" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug "${cached[@]}" \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
  -DQV_BUILD_FUZZ=ON -DQV_BUILD_BENCH=OFF -DQV_BUILD_TOOLS=OFF -DQV_BUILD_GUI=OFF
cmake --build "$repo/build-asan"
export ASAN_OPTIONS=strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$repo/build-asan" --output-on-failure -j "$(nproc)"
"$repo/scripts/fuzz.sh" "$repo/build-asan" 5

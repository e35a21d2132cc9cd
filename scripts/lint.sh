#!/bin/sh
# The checks beside the tests, each a step of its own:
#   format  every tracked C++ source laid out as .clang-format says (clang-format --dry-run)
#   tidy    clang-tidy's checks (.clang-tidy) over every source of the ci build, as
#           compile_commands.json compiles it (the build is made when it is missing)
#   layers  no include runs up a layer (tests/layers/check_layers.cmake)
#   usage: [JOBS=N] scripts/lint.sh [format|tidy|layers]...   (no step: all three)
# Exits non-zero when a step finds anything; the steps after it still run.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
status=0

format() {
  echo "lint: format"
  # The tracked sources; outside a git checkout (a fresh root holds an archive of one) every
  # source outside the build folders, so that the check never passes over nothing.
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h'
  else
    find . \( -path ./build -o -path './build-*' -o -path './obj-*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
  fi | xargs -0 -r clang-format --dry-run -Werror || return 1
}

tidy() {
  echo "lint: tidy"
  cmake --preset ci >/dev/null || return 1
  cmake --build --preset ci -j "$jobs" >/dev/null || return 1
  # The same commands without the precompiled header: clang cannot read GCC's, and each
  # source has to compile on its own anyway.
  mkdir -p build/ci/tidy
  sed -E 's# -Winvalid-pch##g; s# -include [^ ]*/cmake_pch\.hxx##g' build/ci/compile_commands.json \
    >build/ci/tidy/compile_commands.json
  # The project's sources, not what the build generates (moc, precompiled headers); the
  # largest first, which are most of the slowest, so that no long one is left to the end
  # with the other processors idle.
  sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' build/ci/tidy/compile_commands.json |
    grep "^$root/" | grep -v "^$root/build/" | sort -u | xargs -r ls -S |
    xargs -P "$jobs" -n 1 clang-tidy -p build/ci/tidy --quiet --extra-arg=-Wno-unknown-warning-option || return 1
}

layers() {
  echo "lint: layers"
  cmake -DSOURCE_DIR="$root" -P tests/layers/check_layers.cmake || return 1
}

[ $# -gt 0 ] || set -- format tidy layers
for step in "$@"; do
  case $step in
    format | tidy | layers) "$step" || { echo "lint: $step failed" >&2; status=1; } ;;
    *)
      echo "usage: $0 [format|tidy|layers]..." >&2
      exit 2
      ;;
  esac
done
exit $status

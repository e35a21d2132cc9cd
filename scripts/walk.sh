#!/bin/sh
# A longer seeded walk over every feature of the window than the test suite's: the
# robustness test of a build (the asan preset's by default: AddressSanitizer and
# UndefinedBehaviorSanitizer) with the given seed and number of actions, on the offscreen
# platform. The seed is printed first; a failure prints the actions before it and the
# line that replays it.
#   usage: scripts/walk.sh [SEED [ACTIONS [BUILD_DIR]]]    defaults: a seed from the clock,
#                                                           20000 actions, build/asan
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seed=${1:-$(date +%s)}
actions=${2:-20000}
build=${3:-$root/build/asan}
program="$build/tests/robustness/knife_robustness_tests"
[ -x "$program" ] || { echo "walk.sh: no $program (cmake --preset asan && cmake --build --preset asan)" >&2; exit 2; }

echo "walk.sh: seed $seed, $actions actions ($program)"
exec env QT_QPA_PLATFORM="offscreen:configfile=$root/tests/support/screen_1280x1024.json" LC_ALL=C.UTF-8 \
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}" \
  UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
  KNIFE_ROBUSTNESS_SEED="$seed" KNIFE_ROBUSTNESS_ACTIONS="$actions" "$program" randomWalk

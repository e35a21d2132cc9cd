#!/bin/sh
# Builds and runs the whole test suite: the release build's tests (warnings are errors),
# clang-tidy and the layer check over that build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of the fuzz targets, and last the layout check
# of the sources (scripts/lint.sh format), a step of its own.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci
./scripts/lint.sh tidy layers

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan

cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
./scripts/fuzz.sh build/fuzz 20

./scripts/lint.sh format

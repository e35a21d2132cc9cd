#!/bin/sh
# Builds and runs the whole test suite: the release build's tests, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of the fuzz targets.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan

cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
./scripts/fuzz.sh build/fuzz 20

#!/bin/sh
# Builds the Debian package: a Release build of the program alone (no tests, benchmarks or
# fuzz targets) in build/package, or in the folder given as the one argument, then CPack's
# DEB generator. The last line printed is the path of the .deb.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/package}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_BUILD_TYPE=Release \
  -DKNIFE_BUILD_UI=ON \
  -DKNIFE_BUILD_TESTS=OFF \
  -DKNIFE_BUILD_BENCH=OFF \
  -DKNIFE_BUILD_FUZZ=OFF
cmake --build "$build" -j "$jobs"

rm -f "$build"/knife-edge_*.deb
(cd "$build" && cpack -G DEB)

set -- "$build"/knife-edge_*.deb
[ -f "$1" ] || { echo "package: cpack made no .deb in $build" >&2; exit 1; }
echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"

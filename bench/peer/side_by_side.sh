#!/bin/sh
# The window's and the command line's benchmarks beside their numpy and matplotlib peers,
# in one run, every program pinned to the same core (medians of Google Benchmark's
# repetitions; the peers print their own medians).
#
#   bench/peer/side_by_side.sh [BUILD_DIR [CORE]]     (defaults: build/dev, core 0)
#
# Needs the benchmarks built (cmake --build --preset dev), taskset (util-linux) and the
# Debian packages python3-numpy and python3-matplotlib. On a shared machine choose a core
# that nothing else is pinned to; the figures still carry whatever else runs there.
set -eu

build=${1:-build/dev}
core=${2:-0}
here=$(dirname "$0")
repetitions="--benchmark_repetitions=5 --benchmark_report_aggregates_only=true"
pinned() { taskset -c "$core" "$@" 2>/dev/null; }
medians() { grep -E '_median|^BM_' | grep -v -E '_(mean|stddev|cv) ' || true; }

echo "core $core; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "--- window: a Compute click, at ratio 2, maximised at ratios 1 and 2"
pinned "$build/bench/knife_bench_window" --benchmark_filter='BM_ComputeClickAndRepaint(AtScale2)?/|BM_ComputeClickMaximised' \
  $repetitions | medians
echo "--- window: drag steps"
pinned "$build/bench/knife_bench_physics_tools" --benchmark_filter='BM_ObstacleDragStep' $repetitions | medians
echo "--- peer: one case with numpy and matplotlib"
pinned /usr/bin/python3 "$here/matplotlib_case.py"
echo "--- command line: rows per second without --series and --report"
pinned "$build/bench/knife_bench_batch" --benchmark_filter='BM_BatchRows' $repetitions | medians
echo "--- peer: the same batch with numpy"
pinned /usr/bin/python3 "$here/numpy_batch.py"

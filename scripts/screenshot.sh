#!/bin/sh
# Takes the README's screenshots, drawn by the real xcb platform plugin on a virtual X
# server, each after variant 1 and Compute:
#   docs/screenshot.png           the window
#   docs/chart-readout.png        the window, the mouse on Chart1's third ellipse
#   docs/chart3-comparison.png    Chart3 with its exact and ITU-R curves and their readout
#   docs/screenshot-en.png        the window in English (--language en)
# Usage: scripts/screenshot.sh [build-dir]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/dev}
driver="$build/tests/ui/window/knife_screenshot_driver"
if [ ! -x "$driver" ]; then
  cmake --build "$build" --target knife_screenshot_driver
fi
mkdir -p docs

shoot() {
  mode=$1; out=$2; language=${3:-ru}
  xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" sh -c '
  driver=$1; out=$2; mode=$3; language=$4
  log=$(mktemp)
  QT_QPA_PLATFORM=xcb "$driver" 20 "$mode" "$language" >"$log" 2>/dev/null &
  pid=$!
  tries=0
  until grep -q "^ready" "$log"; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ]; then echo "screenshot: the window did not come up" >&2; kill $pid; exit 1; fi
    sleep 0.1
  done
  set -- $(grep "^ready" "$log")
  import -window root -crop "${5}x${6}+${3}+${4}" +repage "$out"
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  rm -f "$log"
' screenshot "$driver" "$out" "$mode" "$language"
  echo "screenshot: wrote $out"
}

shoot window docs/screenshot.png
shoot readout docs/chart-readout.png
shoot comparison docs/chart3-comparison.png
shoot window docs/screenshot-en.png en

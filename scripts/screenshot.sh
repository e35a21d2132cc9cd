#!/bin/sh
# Takes docs/screenshot.png and docs/screenshot-en.png: the window after variant 1 and
# Compute, in Russian and in English (--language en), drawn by the real xcb platform
# plugin on a virtual X server. Usage: scripts/screenshot.sh [build-dir]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/dev}
driver="$build/tests/ui/knife_screenshot_driver"
if [ ! -x "$driver" ]; then
  cmake --build "$build" --target knife_screenshot_driver
fi
mkdir -p docs

for language in ru en; do
out=docs/screenshot.png
[ "$language" = ru ] || out=docs/screenshot-$language.png
xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" sh -c '
  driver=$1; out=$2; language=$3
  log=$(mktemp)
  QT_QPA_PLATFORM=xcb "$driver" 20 "$language" >"$log" 2>/dev/null &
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
' screenshot "$driver" "$out" "$language"
echo "screenshot: wrote $out"
done

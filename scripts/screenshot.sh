#!/bin/sh
# Takes the README's screenshots, drawn by the real xcb platform plugin on a virtual X
# server, each after variant 1 and Compute:
#   docs/screenshot.png           the window
#   docs/chart-readout.png        the window, the mouse on Chart1's third ellipse
#   docs/chart3-comparison.png    Chart3 with its exact and ITU-R curves and their readout
#   docs/screenshot-en.png        the window in English (--language en)
#   docs/screenshot-maximised.png the window maximised on a 1920 × 1080 screen, under openbox
#   docs/screenshot-150.png       the window on a 1920 × 1080 screen at 150 % (1280 × 720
#                                 logical pixels), scaled to fit, under openbox
#   docs/cornu-spiral.png         the window with Chart3's marks and the Cornu spiral beside
#                                 it, the mouse on Chart3 at X = -1.2 (1920 × 1080 screen)
#   docs/accuracy.png             the accuracy window
#   docs/series.png               the series window: h from -100 to 100 m by 10
#   docs/field.png                the field behind the obstacle, the mouse on its map
#   docs/zones.png                variant 2 with the zones' covered parts shaded on Chart2 and
#                                 the Cornu spiral with its zone ends (1920 × 1080 screen)
#   docs/readout-corners-ru.png   the readout box at the four corners of Chart1's plot and of
#   docs/readout-corners-en.png   Chart3's with both curves shown, in Russian and English
# and the picture of the report page of variant 1, made without a display by
# `knife-edge compute --report` and rendered by pdftoppm (poppler-utils):
#   docs/report-page.png
# Usage: scripts/screenshot.sh [build-dir]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/dev}
driver="$build/tests/ui/window/knife_screenshot_driver"
if [ ! -x "$driver" ]; then
  cmake --build "$build" --target knife_screenshot_driver
fi
mkdir -p docs
work_dir=$(mktemp -d)

# shoot MODE OUT [LANGUAGE [SCREEN [SCALE [WM]]]]: the driver on a virtual X server of
# SCREEN (1280x800), at the scale factor SCALE (1), under the window manager WM (none).
shoot() {
  mode=$1; out=$2; language=${3:-ru}; screen=${4:-1280x800}; scale=${5:-1}; wm=${6:-}
  xvfb-run -a -s "-screen 0 ${screen}x24 -dpi 96" sh -c '
  driver=$1; out=$2; mode=$3; language=$4; scale=$5; wm=$6
  if [ -n "$wm" ]; then
    HOME=$(mktemp -d) "$wm" >/dev/null 2>&1 &
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
      tries=$((tries + 1)); [ $tries -gt 100 ] && break; sleep 0.1
    done
  fi
  log=$(mktemp)
  QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb "$driver" 20 "$mode" "$language" >"$log" 2>/dev/null &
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
' screenshot "$driver" "$out" "$mode" "$language" "$scale" "$wm"
  echo "screenshot: wrote $out"
}

shoot window docs/screenshot.png
shoot readout docs/chart-readout.png
shoot comparison docs/chart3-comparison.png
shoot window docs/screenshot-en.png en
shoot maximised docs/screenshot-maximised.png ru 1920x1080 1 openbox
shoot window docs/screenshot-150.png ru 1920x1080 1.5 openbox
shoot spiral docs/cornu-spiral.png ru 1920x1080
shoot accuracy docs/accuracy.png
shoot series docs/series.png
shoot field docs/field.png
shoot zones docs/zones.png ru 1920x1080
for language in ru en; do
  for n in 0 1 2 3 4 5 6 7; do shoot corner$n "$work_dir/corner$n.png" $language >/dev/null; done
  convert "$work_dir/corner0.png" "$work_dir/corner1.png" "$work_dir/corner2.png" "$work_dir/corner3.png" +append "$work_dir/row1.png"
  convert "$work_dir/corner4.png" "$work_dir/corner5.png" "$work_dir/corner6.png" "$work_dir/corner7.png" +append "$work_dir/row2.png"
  convert "$work_dir/row1.png" "$work_dir/row2.png" -background white -gravity west -append "docs/readout-corners-$language.png"
  echo "screenshot: wrote docs/readout-corners-$language.png"
done
program="$build/ui/knife-edge"
[ -x "$program" ] || cmake --build "$build" --target knife-edge
"$program" compute --variant 1 --report "$work_dir/report.pdf" >/dev/null
pdftoppm -r 96 -png -singlefile "$work_dir/report.pdf" docs/report-page
echo "screenshot: wrote docs/report-page.png"
rm -rf "$work_dir"

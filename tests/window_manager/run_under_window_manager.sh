#!/bin/sh
# Runs a test program on a virtual X server of its own under a real window manager.
# Usage: run_under_window_manager.sh WM WIDTHxHEIGHT PROGRAM [ARGUMENT...]
# WM is openbox or icewm. The X server takes a free display (-displayfd), listens on no
# TCP port, and ends with the window manager when the program has ended; the program's
# exit status is the script's. A missing tool is a failure: scripts/setup.sh installs
# Xvfb, xprop and both window managers.
set -eu
wm=$1
screen=$2
shift 2

for tool in Xvfb xprop xwininfo "$wm"; do
  command -v "$tool" >/dev/null 2>&1 || { echo "run_under_window_manager: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${screen}x24" -dpi 96 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "run_under_window_manager: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# A home of its own, so no user settings of the window manager apply.
HOME="$work"
export HOME
case "$wm" in
  openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
  icewm) icewm >"$work/wm.log" 2>&1 & ;;
  *) echo "run_under_window_manager: unknown window manager $wm" >&2; exit 1 ;;
esac
wm_pid=$!
# The manager is ready once it has announced itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$wm_pid" 2>/dev/null; then
    echo "run_under_window_manager: $wm did not start" >&2
    cat "$work/wm.log" >&2
    exit 1
  fi
  sleep 0.1
done
sleep 0.5  # icewm maps its task bar after announcing itself

QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM
status=0
"$@" || status=$?
exit $status

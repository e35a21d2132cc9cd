#!/bin/sh
# Runs a test program under a Wayland compositor of its own: weston with its headless
# backend (no display, no input devices), on a socket of its own in a runtime folder of
# its own; the program runs on Qt's wayland platform and its exit status is the script's.
# Usage: run_under_weston.sh WIDTHxHEIGHT PROGRAM [ARGUMENT...]
# A missing tool is a failure: scripts/setup.sh installs weston and qt6-wayland.
set -eu
screen=$1
shift
command -v weston >/dev/null 2>&1 || { echo "run_under_weston: weston is missing (scripts/setup.sh installs it)" >&2; exit 1; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
cleanup() {
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT INT TERM

XDG_RUNTIME_DIR=$runtime
export XDG_RUNTIME_DIR
socket=knife-edge-test
weston --backend=headless-backend.so --socket=$socket --width="${screen%x*}" --height="${screen#*x}" \
  --idle-time=0 --no-config >"$runtime/weston.log" 2>&1 &
weston_pid=$!
tries=0
until [ -S "$runtime/$socket" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "run_under_weston: weston did not start" >&2
    cat "$runtime/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland HOME=$runtime
export WAYLAND_DISPLAY QT_QPA_PLATFORM HOME
unset DISPLAY
status=0
"$@" || status=$?
exit $status

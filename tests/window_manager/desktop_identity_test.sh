#!/bin/sh
# The running window names its desktop entry as the window system reads it.
#   usage: desktop_identity_test.sh wayland|x11 PROGRAM DESKTOP_ENTRY
# wayland: run inside run_under_weston.sh; the xdg_toplevel's app_id the program sends to the
#   compositor (libwayland's own log of the requests, WAYLAND_DEBUG=client) is the entry's id,
#   the entry's file name without ".desktop".
# x11: run inside run_under_window_manager.sh; the managed window's WM_CLASS has the entry's
#   StartupWMClass as its class, also when the program is started under another name (a
#   link), and it carries an icon in _NET_WM_ICON: the program's own where the icon theme
#   lacks the entry's icon, the theme's where it holds one (a one-colour icon made here).
set -eu
mode=$1
program=$2
entry=$3

fail() {
  echo "desktop identity: FAIL: $*" >&2
  exit 1
}

entry_id=$(basename "$entry" .desktop)
entry_value() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$entry"; }
wm_class=$(entry_value StartupWMClass)
[ -n "$wm_class" ] || fail "$entry has no StartupWMClass"
[ "$(entry_value Icon)" = "$entry_id" ] || fail "$entry's Icon is not $entry_id"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

case "$mode" in
wayland)
  WAYLAND_DEBUG=client "$program" --language en >"$work/out" 2>"$work/protocol" &
  pid=$!
  tries=0
  until grep -q 'xdg_toplevel@[0-9]*\.set_app_id(' "$work/protocol" || [ $tries -ge 300 ]; do
    kill -0 "$pid" 2>/dev/null || { cat "$work/protocol" >&2; fail "the program ended before it named its window"; }
    sleep 0.1
    tries=$((tries + 1))
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  app_ids=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$work/protocol" | sort -u)
  [ -n "$app_ids" ] || fail "the program set no app_id on its window"
  [ "$app_ids" = "$entry_id" ] || fail "the window's app_id is \"$app_ids\", not the entry's id $entry_id"
  echo "desktop identity: app_id $app_ids"
  ;;
x11)
  ln -s "$(cd "$(dirname "$program")" && pwd)/$(basename "$program")" "$work/another-name"
  # A hicolor theme of one icon, the entry's, all red (0xffff0000 as xprop prints it).
  theme="$work/share/icons/hicolor"
  mkdir -p "$theme/48x48/apps"
  printf '[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n' >"$theme/index.theme"
  convert -size 48x48 xc:red "$theme/48x48/apps/$entry_id.png"
  red=4294901760
  # Each start: the program's path, and the icon theme's folders (system's, or the red one).
  for start in "$program:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" "$work/another-name:" "$program:$work/share"; do
    started=${start%%:*}
    themed=no
    [ "${start#*:}" = "$work/share" ] && themed=yes
    XDG_DATA_DIRS=${start#*:} "$started" --language en >"$work/out" 2>&1 &
    pid=$!
    window=""
    tries=0
    while [ -z "$window" ] && [ $tries -lt 300 ]; do
      window=$(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
      [ -n "$window" ] || sleep 0.1
      tries=$((tries + 1))
    done
    if [ -z "$window" ]; then
      kill "$pid" 2>/dev/null || true
      cat "$work/out" >&2
      fail "no window of $started was managed"
    fi
    class=$(xprop -id "$window" WM_CLASS)
    # The first icon's header: width and height (xprop shows it as "Icon (W x H):").
    icon=$(xprop -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]* x [0-9]*\)).*/\1/p' | head -n 1)
    # The icons' words: width, height, then that many pixels, for each size.
    red_pixels=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | tr ',' '\n' | grep -cx " *$red" || true)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # Wait until the manager has let the window go, so the next start finds its own.
    tries=0
    while xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '# 0x' && [ $tries -lt 50 ]; do
      sleep 0.1
      tries=$((tries + 1))
    done
    instance=$(basename "$started")
    [ "$class" = "WM_CLASS(STRING) = \"$instance\", \"$wm_class\"" ] \
      || fail "started as $instance, the window's $class; the entry's StartupWMClass is $wm_class"
    [ -n "$icon" ] || fail "started as $instance, the window has no _NET_WM_ICON"
    if [ "$themed" = yes ]; then
      [ "$red_pixels" -gt 0 ] || fail "under a theme that holds $entry_id, the window's icon is not the theme's"
      echo "desktop identity: with the icon in the theme: the theme's icon ($red_pixels red pixels)"
    else
      [ "$red_pixels" -eq 0 ] || fail "started as $instance, the window shows the red icon of a theme it was not given"
      echo "desktop identity: started as $instance: $class, icon $icon"
    fi
  done
  ;;
*) fail "unknown mode $mode" ;;
esac

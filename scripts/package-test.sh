#!/bin/sh
# Builds the Debian package with scripts/package.sh (in build/package, or in the folder given
# as the one argument) and checks it: its control fields and file list, the hardening of the
# program, that the program unpacked from it opens its window on a virtual X display (in
# Russian, and in English with --language en) and computes without any display, that the
# unpacked desktop entry and metainfo validate, that lintian finds nothing in it, --pedantic
# included, and that a second build in another folder gives the same package.
# The package's own tests are left out (DEB_BUILD_OPTIONS=nocheck): this runs inside the
# project's test suite, which runs them.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/package}
app_id=org.knifeedge.KnifeEdge
title='Влияние препятствий на распространение радиоволн - ВЕЛНОР 2009'
english_title='Effect of obstacles on radio-wave propagation - VELNOR 2009'
version=$(sed -n 's/^project(knife-edge VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

fail() {
  echo "package-test: FAIL: $*" >&2
  exit 1
}

mkdir -p "$build"
log="$build/package-test.log"

# (a) Build the package.
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}"
export DEB_BUILD_OPTIONS
if ! ./scripts/package.sh "$build" >"$log" 2>&1; then
  cat "$log" >&2
  fail "scripts/package.sh failed"
fi
deb=$(tail -n 1 "$log")
[ -f "$deb" ] || fail "scripts/package.sh printed no .deb path (last line: $deb)"
echo "package-test: built $deb"

# (b) Control fields and file list.
dpkg-deb --info "$deb" >/dev/null || fail "dpkg-deb cannot read $deb"
[ "$(dpkg-deb --field "$deb" Package)" = knife-edge ] || fail "package name is not knife-edge"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] \
  || fail "package version $(dpkg-deb --field "$deb" Version) is not the project's $version"
depends=$(dpkg-deb --field "$deb" Depends)
[ -n "$depends" ] || fail "Depends is empty"
# Each package named once: a library that the linker brings (with its version) is not named
# again by hand.
names=$(printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
for needed in libqt6core6 libqt6widgets6 libqt6svg6 libqt6printsupport6 fonts-dejavu-core qt6-qpa-plugins qt6-translations-l10n libcerf1; do
  printf '%s\n' "$names" | grep -qx "$needed" || fail "Depends lacks $needed: $depends"
done
twice=$(printf '%s\n' "$names" | sort | uniq -d)
[ -z "$twice" ] || fail "Depends names $(echo $twice) more than once: $depends"
[ "$(dpkg-deb --field "$deb" Maintainer)" = "${KNIFE_MAINTAINER:-knife-edge developers <maintainer@knife-edge.invalid>}" ] \
  || fail "the maintainer is $(dpkg-deb --field "$deb" Maintainer)"
# The program is MIT and links only LGPL Qt libraries: no GPL-only module may come in.
for refused in libqt6charts6 libqt6datavisualization6; do
  if printf '%s\n' "$depends" | grep -q "\\b$refused\\b"; then fail "Depends holds $refused (GPL-3 only): $depends"; fi
done

contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
for file in \
  ./usr/bin/knife-edge \
  ./usr/share/applications/$app_id.desktop \
  ./usr/share/icons/hicolor/scalable/apps/$app_id.svg \
  ./usr/share/icons/hicolor/64x64/apps/$app_id.png \
  ./usr/share/metainfo/$app_id.metainfo.xml \
  ./usr/share/man/man1/knife-edge.1.gz \
  ./usr/share/bash-completion/completions/knife-edge \
  ./usr/share/doc/knife-edge/README.md.gz \
  ./usr/share/doc/knife-edge/NEWS.md.gz \
  ./usr/share/doc/knife-edge/cases.csv \
  ./usr/share/doc/knife-edge/docs/screenshot.png
do
  printf '%s\n' "$contents" | grep -qxF "$file" || fail "the package lacks $file"
done
# Nothing but the program and its desktop files: no headers, libraries, tests or benchmarks.
stray=$(printf '%s\n' "$contents" | grep -v '/$' | grep -Ev \
  '^\./usr/(bin/knife-edge|share/(applications|metainfo|icons/hicolor/[^/]+/apps)/org\.knifeedge\.KnifeEdge\.[a-z.]+|share/doc/knife-edge/(copyright|changelog\.gz|README\.md\.gz|NEWS\.md(\.gz)?|cases\.csv|docs/[a-z0-9-]+\.png)|share/man/man1/knife-edge\.1\.gz|share/bash-completion/completions/knife-edge)$' \
  || true)
[ -z "$stray" ] || fail "the package holds files that do not belong to the program: $stray"

# The program is built with Debian's hardening flags: immediate binding, the stack protector
# and the fortified functions (lintian checks the first and the last too).
root="$build/package-test-root"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/knife-edge"
readelf -d "$program" | grep -q 'FLAGS.*BIND_NOW' || fail "the program is not linked with -z now"
symbols=$(readelf --dyn-syms -W "$program")
printf '%s\n' "$symbols" | grep -q ' __stack_chk_fail' || fail "the program has no stack protector"
printf '%s\n' "$symbols" | grep -Eq ' __[a-z_]+_chk(@|$)' || fail "the program calls no fortified function"

# (c) Unpack into a scratch root and start the program there on a virtual display.
# Success: its window appeared (within 20 seconds: a loaded machine starts it slowly), and
# the program was still running two seconds later, when it is stopped.
[ -x "$program" ] || fail "the unpacked program is not executable"
missing_libs=$(ldd "$program" | grep 'not found' || true)
[ -z "$missing_libs" ] || fail "the unpacked program lacks libraries: $missing_libs"

run_log="$build/package-test-run.log"
runtime_dir="$build/package-test-xdg"
mkdir -p "$runtime_dir" && chmod 700 "$runtime_dir"
# window_appears TITLE [ARGUMENT...]: the program started with the arguments shows a window
# of that title and keeps it open.
window_appears() {
  shown_title=$1
  shift
  status=0
  env -u QT_QPA_PLATFORM -u KNIFE_EDGE_LANGUAGE LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$(cd "$runtime_dir" && pwd)" \
    xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
      program=$1 title=$2 run_log=$3
      shift 3
      "$program" "$@" >"$run_log" 2>&1 &
      pid=$!
      seen=no
      tries=0
      while [ "$tries" -lt 200 ] && kill -0 "$pid" 2>/dev/null; do
        if xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\""; then seen=yes; break; fi
        sleep 0.1
        tries=$((tries + 1))
      done
      [ "$seen" = yes ] && sleep 2
      if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null
        if [ "$seen" != yes ]; then
          echo "package-test: no window \"$title\" appeared within 20 seconds" >&2
          exit 2
        fi
      else
        rc=0
        wait "$pid" || rc=$?
        echo "package-test: the program ended by itself with status $rc (window seen: $seen)" >&2
        exit 3
      fi
    ' sh "$program" "$shown_title" "$run_log" "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    [ -s "$run_log" ] && { echo "package-test: the program printed:" >&2; cat "$run_log" >&2; }
    fail "the unpacked program did not keep its window \"$shown_title\" open"
  fi
  echo "package-test: the window \"$shown_title\" appeared"
}
window_appears "$title"
# The English window: its translation travels inside the program.
window_appears "$english_title" --language en

# (d) The unpacked program computes without any display, from the same core.
computed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
  "$program" compute --variant 1 --format csv) || fail "the unpacked program's compute failed"
printf '%s\n' "$computed" | grep -qxF '1,100,100,10,50,8,3,"   2.094","  94.868","  -0.430","   0.759","  -2.397",completed,,,' \
  || fail "the unpacked program computes variant 1 as: $computed"
echo "package-test: compute ran without a display"

# (e) The unpacked metainfo and desktop entry validate.
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "appstreamcli rejects the unpacked metainfo"
appstream-util validate-relax --nonet "$root/usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "appstream-util rejects the unpacked metainfo"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" \
  || fail "desktop-file-validate rejects the unpacked desktop entry"

# (f) Debian's own checks: nothing at all, pedantic notes and information included.
command -v lintian >/dev/null || fail "lintian is not installed: run scripts/setup.sh"
lintian_log="$build/package-test-lintian.log"
# Status 1 is lintian's answer to an error tag (listed below); 2 and more: it could not check.
lintian_status=0
lintian --pedantic --display-info "$deb" >"$lintian_log" 2>&1 || lintian_status=$?
if [ "$lintian_status" -ne 0 ] || grep -Eq '^[EWIPX]: ' "$lintian_log"; then
  cat "$lintian_log" >&2
  fail "lintian --pedantic reports something (status $lintian_status)"
fi
echo "package-test: lintian --pedantic finds nothing"

# (g) Reproducible: the same source built again in another folder gives the same package.
again="$build/again"
if ! ./scripts/package.sh "$again" >"$log.again" 2>&1; then
  cat "$log.again" >&2
  fail "the second build failed"
fi
second=$(tail -n 1 "$log.again")
if ! cmp -s "$deb" "$second"; then
  command -v diffoscope >/dev/null && diffoscope "$deb" "$second" >&2 || true
  # Which files differ, and in a program which of its sections, for the log.
  dpkg-deb -x "$deb" "$again/first-tree" && dpkg-deb -x "$second" "$again/second-tree"
  (cd "$again/first-tree" && find . -type f) | while read -r file; do
    cmp -s "$again/first-tree/$file" "$again/second-tree/$file" && continue
    echo "package-test: differs: $file" >&2
    if file -b "$again/first-tree/$file" | grep -q '^ELF'; then
      readelf -SW "$again/first-tree/$file" | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\).*/\1/p' | while read -r section; do
        objcopy -O binary --only-section="$section" "$again/first-tree/$file" "$again/a.section" 2>/dev/null || continue
        objcopy -O binary --only-section="$section" "$again/second-tree/$file" "$again/b.section" 2>/dev/null || continue
        cmp -s "$again/a.section" "$again/b.section" || echo "package-test:   section $section" >&2
      done
    fi
  done
  # Or the archives' own records (times, owners, order) when every file is the same.
  dpkg-deb --contents "$deb" >"$again/first.list" && dpkg-deb --contents "$second" >"$again/second.list"
  diff "$again/first.list" "$again/second.list" | head -n 20 >&2 || true
  fail "two builds of the same source differ: $deb $second"
fi
rm -rf "$again"
echo "package-test: a second build gives the same package"

echo "package-test: PASS $deb"

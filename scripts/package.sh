#!/bin/sh
# Builds the Debian package: dpkg-buildpackage -us -uc -b on a copy of the source tree (so
# that its results land in the build folder and not beside the tree), in build/package or in
# the folder given as the one argument. The last line printed is the path of the .deb.
#
# DEB_BUILD_OPTIONS is dpkg-buildpackage's: "nocheck" leaves the tests out, "parallel=N"
# sets the jobs (the default is one per processor). KNIFE_MAINTAINER="Name <address>" names
# whoever publishes the package (README: "Publishing the package"). The build is
# reproducible: SOURCE_DATE_EPOCH, when not set, is the time of the last commit (or the
# changelog's newest entry outside a git checkout).
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/package}

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -S Timestamp)
fi
export SOURCE_DATE_EPOCH
case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=$(nproc 2>/dev/null || echo 2)" ;;
esac
export DEB_BUILD_OPTIONS
# Without the tests, without what only they need (the build profile of the same name).
case " $DEB_BUILD_OPTIONS " in
  *" nocheck "*) DEB_BUILD_PROFILES="nocheck ${DEB_BUILD_PROFILES:-}"; export DEB_BUILD_PROFILES ;;
esac

# The tree without its build folders and git's store; modification times kept.
mkdir -p "$build"
build=$(cd "$build" && pwd)
work="$build/source"
rm -rf "$work" "$build"/knife-edge_*.deb "$build"/knife-edge-dbgsym_*.deb
mkdir -p "$work/knife-edge"
tar -cf - --exclude=./.git --exclude=./build --exclude='./build-*' --exclude='./obj-*' --exclude=./fuzz/corpus-run . \
  | tar -xf - -C "$work/knife-edge"
(cd "$work/knife-edge" && dpkg-buildpackage -us -uc -b)

set -- "$work"/knife-edge_*.deb
[ -f "$1" ] || { echo "package: dpkg-buildpackage made no .deb in $work" >&2; exit 1; }
mv "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$build"/
rm -rf "$work"
set -- "$build"/knife-edge_*.deb
echo "$1"

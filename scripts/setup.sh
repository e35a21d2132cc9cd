#!/bin/sh
# Installs what knife-edge needs to build, test and run on Debian 12, and only what is
# missing: each package is checked with dpkg first, and the package lists are updated
# only when something has to be installed. Run as root, or as a user who may use sudo.
# openbox and icewm are only for the tests: the window is placed under each of these
# two window managers on a virtual X server; weston (its headless backend) and qt6-wayland
# are for the test that starts it under a Wayland compositor. bsdutils (script) and
# util-linux (setpriv) are for the command line's process tests: a terminal, and a user
# who may not read a file. poppler-utils reads the report's PDF back; lintian checks the
# built Debian package, which debhelper and build-essential build from debian/ (the
# package's Build-Depends); appstream-util is the second validator of the metainfo.
# clang-format and clang-tidy are for scripts/lint.sh. adwaita-qt6 is a style whose frames
# and margins are wider than Fusion's: the result fields are tested under it.
# python3-numpy and python3-matplotlib run the benchmarks' peer scripts (bench/peer).
set -eu

# Installed without recommends, so the list names what a recommend would bring: the fuzz
# preset calls the unversioned clang++ (clang; clang-14 ships only clang++-14).
# scripts/fresh-root-test.sh checks the list against a minimal Debian 12 root.
PACKAGES="
  make cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-l10n-tools qt6-svg-dev
  libcerf-dev
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-14 libclang-rt-14-dev clang-format clang-tidy
  fonts-dejavu-core fonts-liberation2 fonts-fantasque-sans
  xvfb xauth x11-utils imagemagick
  openbox icewm weston qt6-wayland adwaita-qt6
  locales appstream appstream-util dpkg-dev file desktop-file-utils groff-base lintian
  debhelper build-essential
  bsdutils util-linux
  poppler-utils
  python3-numpy python3-matplotlib
"

missing=""
for package in $PACKAGES; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing="$missing $package"
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ -n "$missing" ]; then
  echo "setup: installing$missing"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

# The tests read decimals in a locale whose decimal symbol is ','.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  echo "setup: generating the ru_RU.UTF-8 locale"
  if [ -f /etc/locale.gen ] && ! grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen; then
    as_root sh -c "echo 'ru_RU.UTF-8 UTF-8' >> /etc/locale.gen"
  fi
  as_root locale-gen >/dev/null
fi

#!/bin/sh
# The manual page: groff reads it without a warning, its title line carries the project's
# version, and it describes every option of `knife-edge compute`.
#   usage: man_page_test.sh MAN_PAGE VERSION
set -eu
page=$1
version=$2

warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -K utf-8 -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "man page: groff warns:" >&2
  echo "$warnings" >&2
  exit 1
fi
grep -q "^\.TH KNIFE-EDGE 1 [0-9-]* \"knife-edge $version\"" "$page" \
  || { echo "man page: the .TH line does not name knife-edge $version" >&2; exit 1; }
# Each option has an entry of its own: a .B or .BI line that starts with it ("\-" read as "-").
entries=$(sed -n 's/\\-/-/g; s/^\.BI\{0,1\} \(--[a-z0-9-]*\).*/\1/p' "$page")
for option in variant f r z0 h nf format series output decimal-separator batch encoding sweep jobs quiet language help version; do
  printf '%s\n' "$entries" | grep -qx -- "--$option" || { echo "man page: no entry for --$option" >&2; exit 1; }
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "BATCH FILES" "ENDING CODES" "EXIT STATUS" ENVIRONMENT EXAMPLES; do
  grep -q "^\.SH \"*$section\"*\$" "$page" || { echo "man page: no section $section" >&2; exit 1; }
done
echo "man page: fine"

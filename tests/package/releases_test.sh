#!/bin/sh
# The releases agree with each other and with the project's version: packaging/changelog,
# NEWS.md and the metainfo name the same releases, newest first, on the same dates, the
# newest being VERSION, and the manual page's title line gives VERSION and its date.
#   usage: releases_test.sh VERSION CHANGELOG NEWS METAINFO MAN_PAGE
set -eu
version=$1
changelog=$2
news=$3
metainfo=$4
man_page=$5

fail() {
  echo "releases: FAIL: $*" >&2
  exit 1
}

# One line per release: "VERSION DATE" (YYYY-MM-DD), newest first.
entries=$(dpkg-parsechangelog -l "$changelog" --all --format rfc822) \
  || fail "dpkg-parsechangelog cannot read $changelog"
from_changelog=$(printf '%s\n' "$entries" | sed -n 's/^\(Version\|Timestamp\): //p' | paste -d ' ' - - \
  | while read -r v t; do echo "$v $(date -u -d "@$t" +%F)"; done)
from_news=$(sed -n 's/^## \([0-9][0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$news")
from_metainfo=$(tr '\n' ' ' <"$metainfo" | grep -o '<release [^>]*>' \
  | sed -n 's/.*version="\([^"]*\)".*date="\([^"]*\)".*/\1 \2/p')

newest=$(printf '%s\n' "$from_changelog" | head -n 1)
[ "${newest%% *}" = "$version" ] || fail "the changelog's newest entry is ${newest%% *}, the project's version $version"
[ "$from_news" = "$from_changelog" ] \
  || fail "NEWS.md's releases ($(echo $from_news)) differ from the changelog's ($(echo $from_changelog))"
[ "$from_metainfo" = "$from_changelog" ] \
  || fail "the metainfo's releases ($(echo $from_metainfo)) differ from the changelog's ($(echo $from_changelog))"
# Each release of the metainfo says what came with it.
releases=$(printf '%s\n' "$from_changelog" | wc -l)
described=$(tr '\n' ' ' <"$metainfo" | grep -o '<release [^>]*> *<description>' | wc -l)
[ "$described" -eq "$releases" ] || fail "$((releases - described)) of the metainfo's releases have no description"
grep -q "^\.TH KNIFE-EDGE 1 ${newest#* } \"knife-edge $version\"" "$man_page" \
  || fail "the manual page's title line is not of $version on ${newest#* }: $(grep '^\.TH' "$man_page")"
echo "releases: $(printf '%s\n' "$from_changelog" | tr '\n' ';')"

#!/bin/bash
# The bash completion of knife-edge: what it offers after each kind of word.
#   usage: completion_test.sh COMPLETION_FILE
set -u
source "$1"

failures=0
# expect "WORDS..." "EXPECTED": the line typed so far (its last word the one completed; an
# empty last word written as '') and the offers, in order, separated by blanks.
expect() {
  local line=$1 expected=$2
  eval "COMP_WORDS=($line)"
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _knife_edge
  local got="${COMPREPLY[*]}"
  if [[ $got != "$expected" ]]; then
    echo "completion: after '$line': got '$got', expected '$expected'" >&2
    failures=$((failures + 1))
  fi
}

expect "knife-edge ''" "compute --language --help --version"
expect "knife-edge --language ''" "ru en"
expect "knife-edge --language = e" "en"
expect "knife-edge compute --variant 1 --language ''" "ru en"
expect "knife-edge compute --la" "--language"
expect "knife-edge co" "compute"
expect "knife-edge compute --fo" "--format"
expect "knife-edge compute --batch cases.csv --rep" "--report"
expect "knife-edge compute --f 100 --d" "--decimal-separator"
expect "knife-edge compute --format ''" "text csv json jsonl"
expect "knife-edge compute --format c" "csv"
expect "knife-edge compute --format = ''" "text csv json jsonl"
expect "knife-edge compute --format = j" "json jsonl"
expect "knife-edge compute --sw" "--sweep"
expect "knife-edge compute --sweep z" "z0="
expect "knife-edge compute --q" "--quiet"
expect "knife-edge compute --o" "--output"
expect "knife-edge compute --v" "--variant --version"
expect "knife-edge compute --variant 1" "1 10"
expect "knife-edge compute --decimal-separator ''" ". ,"
expect "knife-edge compute --f ''" ""
expect "knife-edge compute --nf 1" ""
expect "knife-edge compute --batch $(printf '%q' "$(dirname "$1")/knife-edge.bash-comp")" "$(dirname "$1")/knife-edge.bash-completion"
expect "knife-edge --version ''" ""
# After the window's --language and its value: the command, then compute's options.
expect "knife-edge --language en ''" "compute --language --help --version"
expect "knife-edge --language en co" "compute"
expect "knife-edge --language = en co" "compute"
expect "knife-edge --language en compute --q" "--quiet"
expect "knife-edge --language en compute --format j" "json jsonl"
expect "knife-edge -language ru compute --variant 1" "1 10"
expect "knife-edge --language en --help ''" ""
expect "knife-edge compute --enc" "--encoding"
expect "knife-edge compute --batch x.csv --encoding w" "windows-1251"
expect "knife-edge compute --j" "--jobs"
expect "knife-edge compute --jobs ''" ""

if ((failures > 0)); then
  echo "completion: $failures failed" >&2
  exit 1
fi
echo "completion: all offers as expected"

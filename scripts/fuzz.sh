#!/bin/sh
# Runs every libFuzzer target of a build for SECONDS each, starting from a scratch copy of
# its own seeds in fuzz/corpus/NAME/ so the repository is not written. Findings (crash-*,
# leak-*, timeout-* files) are kept in BUILD_DIR/fuzz-findings/; the script exits non-zero
# when any fuzzer reports one or fails to run.
#   usage: scripts/fuzz.sh BUILD_DIR SECONDS
set -eu

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2

fuzzers=$(find "$build/fuzz" -maxdepth 1 -type f -name '*_fuzzer' -perm -u+x 2>/dev/null | sort)
if [ -z "$fuzzers" ]; then
  echo "fuzz.sh: no fuzzers in $build/fuzz (configure with the fuzz preset)" >&2
  exit 2
fi

scratch=$(mktemp -d)
# An interrupted run stops the fuzzers of its round before their folder goes.
trap 'for entry in $running; do kill "${entry#*=}" 2>/dev/null; done; rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM
findings="$build/fuzz-findings"
mkdir -p "$findings"

# The fuzzers run side by side, as many at a time as there are processors, each for the
# whole SECONDS on a processor of its own; their reports follow in name order.
jobs=$(nproc 2>/dev/null || echo 1)
running=  # NAME=PID of each fuzzer of the current round

finish_round() {
  for entry in $running; do
    name=${entry%=*}
    if ! wait "${entry#*=}"; then
      echo "fuzz.sh: $name found a problem; its input is in $findings/" >&2
      tail -n 40 "$scratch/$name.log" >&2
      status=1
    else
      grep -E '^(stat::number_of_executed_units|Done)' "$scratch/$name.log" | sed "s/^/$name: /" || true
    fi
  done
  running=
}

status=0
count=0
for fuzzer in $fuzzers; do
  name=$(basename "$fuzzer")
  corpus="$scratch/$name"
  mkdir -p "$corpus"
  cp "$root/fuzz/corpus/$name"/* "$corpus"/
  echo "fuzz.sh: $name for ${seconds}s"
  # The batch's seeds hold megabyte fields and multi-line records; the number texts are short.
  max_len=4096
  [ "$name" = batch_fuzzer ] && max_len=2097152
  "$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
    -artifact_prefix="$findings/$name-" -print_final_stats=1 "$corpus" \
    >"$scratch/$name.log" 2>&1 &
  running="$running $name=$!"
  count=$((count + 1))
  if [ $((count % jobs)) -eq 0 ]; then finish_round; fi
done
finish_round
exit $status

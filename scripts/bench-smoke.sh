#!/usr/bin/env bash
# Runs every benchmark function of the given benchmark programs once, at the
# first of its sizes, to show that it builds its fixture and runs (and that
# no growth check fails). CI runs it in the sanitizer build (ci preset), whose
# allocator hooks count the readers' heap and where the growth checks hold
# a linear read to a looser bound; its figures mean nothing there, so measure
# in the release build:
#   cmake --build --preset release --target tolvane_bench_<name>
#   build/release/bench/tolvane_bench_<name>
#   scripts/bench-smoke.sh build/ci/bench/tolvane_bench_*
# The programs run side by side, one per core (each is single-threaded at its
# first size).
set -euo pipefail
programs=()
for b in "$@"; do programs+=("$(realpath "$b")"); done
cd "$(dirname "$0")/.."
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
smoke_one() {
  local b=$1 log
  log=$logs/$(basename "$b").log
  [ -x "$b" ] || { echo "bench: no program $b" >&2; return 1; }
  # The first listed case of each function (the text before its first "/").
  filter=$("$b" --benchmark_list_tests | awk -F/ '!seen[$1]++' |
    sed 's/[][\\.^$*+?(){}|]/\\&/g' | paste -sd'|')
  # A growth check that found a read growing faster than its input
  # (bench/support/GrowthCheck.h), or a map build growing faster than its
  # area (bench/support/DoublingCheck.h), or a reader holding more heap than
  # its input's budget (bench/reader_memory.cpp), fails the run too: the
  # benchmark only reports it as its error, and the program still exits
  # with 0.
  if ! "$b" --benchmark_filter="^($filter)\$" --benchmark_min_time=0.001 >"$log" 2>&1 ||
    grep -Eq "grows faster than its (input|area)|over its heap budget" "$log"; then
    tail -n 40 "$log"
    echo "bench: $(basename "$b") failed" >&2
    return 1
  fi
  echo "bench: $(basename "$b") ran"
}
export -f smoke_one
export logs
printf '%s\n' "${programs[@]}" | xargs -P "$(scripts/build-jobs.sh)" -I{} bash -c 'smoke_one "$1"' _ {} || {
  echo "bench: at least one benchmark failed" >&2
  exit 1
}

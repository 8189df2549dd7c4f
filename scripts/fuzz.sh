#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, sanitizers) and
# runs each a fixed number of times from its checked-in corpus under
# fuzz/corpus/<name>/. New inputs go to a scratch folder, never into the tree.
#   scripts/fuzz.sh [runs per target, default 2000]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-2000}
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(scripts/build-jobs.sh)" --target tolvane_fuzzers
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  mkdir -p "$scratch/$name"
  # -rss_limit_mb keeps an input that inflates memory from passing unnoticed.
  "build/fuzz/fuzz/tolvane_fuzz_$name" -runs="$runs" -seed=1 -max_len=65536 -rss_limit_mb=2048 \
    -timeout=20 -print_final_stats=0 "$scratch/$name" "$corpus" >"$scratch/$name.log" 2>&1 || {
    tail -n 60 "$scratch/$name.log"
    echo "fuzz: $name failed" >&2
    exit 1
  }
  echo "fuzz: $name passed $runs runs"
done

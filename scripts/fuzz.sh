#!/usr/bin/env bash
# Runs every fuzz target a fixed number of times from its checked-in corpus
# under fuzz/corpus/<name>/. New inputs go to a scratch folder, never into the
# tree.
#   scripts/fuzz.sh [runs per target, default 2000]
#       builds the fuzz programs of the ci preset (clang, libFuzzer,
#       sanitizers) and fuzzes with coverage guidance.
#   scripts/fuzz.sh --replay [runs per target]
#       runs the targets of the dev build (any compiler, built beforehand):
#       the corpus, then that many seeded mutations of it, under the same
#       sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=libfuzzer
if [ "${1:-}" = "--replay" ]; then
  mode=replay
  shift
fi
runs=${1:-2000}
if [ "$mode" = libfuzzer ]; then
  scripts/install-deps.sh
  cmake --preset ci >/dev/null
  cmake --build --preset ci -j "$(scripts/build-jobs.sh)" --target tolvane_fuzzers
  bin=$PWD/build/ci/fuzz
else
  bin=$PWD/build/dev/fuzz
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# One target per core at a time: each run is single-threaded.
fuzz_one() {
  local name=$1 corpus=fuzz/corpus/$1/
  mkdir -p "$scratch/$name"
  [ -x "$bin/tolvane_fuzz_$name" ] || { echo "fuzz: no target $bin/tolvane_fuzz_$name" >&2; return 1; }
  # -rss_limit_mb keeps an input that inflates memory from passing unnoticed
  # (the replay runner caps single allocations the same way).
  if (cd "$scratch/$name" && "$bin/tolvane_fuzz_$name" -runs="$runs" -seed=1 -max_len=65536 -rss_limit_mb=2048 \
    -timeout=20 -print_final_stats=0 "$scratch/$name" "$OLDPWD/$corpus" >"$scratch/$name.log" 2>&1); then
    echo "fuzz: $name passed $runs runs"
    return 0
  fi
  tail -n 60 "$scratch/$name.log"
  [ -f "$scratch/$name/fuzz-failed-input" ] && cp "$scratch/$name/fuzz-failed-input" "fuzz-failed-$name"
  echo "fuzz: $name failed" >&2
  return 1
}
export -f fuzz_one
export bin runs scratch
# The largest corpora first: their runs are the longest, and one started last
# would keep the others' cores idle.
du -s fuzz/corpus/* | sort -rn | awk '{print $2}' | xargs -n1 basename | xargs -P "$(scripts/build-jobs.sh)" -I{} bash -c 'fuzz_one "$1"' _ {} || {
  echo "fuzz: at least one target failed" >&2
  exit 1
}

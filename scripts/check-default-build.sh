#!/usr/bin/env bash
# Builds every target with the project's default options: no batches, so each
# file compiles on its own (the presets compile files in batches, where a file
# that forgets an include borrows it from the file batched before it), and
# every program, test and benchmark links as a plain build makes it. The
# developer tools and the fuzz runners are on, so that their files are built
# too. Nothing is run: the ci preset runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/alone
cmake -S . -B "$dir" -G Ninja -DTOLVANE_DEV_TOOLS=ON -DTOLVANE_FUZZ_REPLAY=ON >/dev/null
cmake --build "$dir" -j "$(scripts/build-jobs.sh)"
echo "default build: every target compiles and links without batches"

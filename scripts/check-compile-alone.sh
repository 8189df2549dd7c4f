#!/usr/bin/env bash
# Every source file compiles on its own with the project's default options,
# and every program links: the presets compile files in batches, where a file
# that forgets an include borrows it from the file batched before it, and the
# test build links with the sanitizers' runtime, which supplies symbols a
# plain build lacks. This configures the tree with the default options (no
# batches, no sanitizers; the developer tools and the fuzz runners on, so that
# their files are built too) and builds every target: the programs, the
# benchmarks and the fuzz runners are compiled and linked; the test files,
# which only the test build links and runs, are checked by the compiler's
# front end alone (TOLVANE_TESTS_CHECK_ONLY), which finds every error a full
# compile finds.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/alone
cmake -S . -B "$dir" -G Ninja -DTOLVANE_DEV_TOOLS=ON -DTOLVANE_FUZZ_REPLAY=ON -DTOLVANE_TESTS_CHECK_ONLY=ON >/dev/null
cmake --build "$dir" -j "$(scripts/build-jobs.sh)"
# The test framework's precompiled header of each test binary is no file of
# ours, so it is not counted.
files=$(python3 -c 'import json, sys; print(sum(not e["file"].endswith("cmake_pch.hxx.cxx") for e in json.load(open(sys.argv[1]))))' "$dir/compile_commands.json")
echo "compile-alone: $files files compiled on their own, the programs, benchmarks and fuzz runners linked"

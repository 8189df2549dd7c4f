#!/usr/bin/env bash
# Every source file compiles on its own with the project's default options:
# the presets compile files in batches, where a file that forgets an include
# borrows it from the file batched before it, and precompile the standard
# headers. This configures the tree with the default options (no batches, no
# sanitizers; the developer tools and the fuzz runners on, so that their files
# are checked too) and checks every file of every target with the compiler's
# front end (TOLVANE_CHECK_ONLY, scripts/check-syntax.sh), which finds every
# error and warning a full compile finds. Code generation and linking are left
# to the builds that run what they make: the test build links the tests, the
# fuzz runners and the benchmarks, the release build the programs. Warnings
# fail it, as in those builds: it is the only one where the tests, the
# benchmarks and the fuzz programs meet the default compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/alone
cmake -S . -B "$dir" -G Ninja -DTOLVANE_DEV_TOOLS=ON -DTOLVANE_FUZZ_REPLAY=ON -DTOLVANE_CHECK_ONLY=ON \
  -DTOLVANE_WERROR=ON >/dev/null
cmake --build "$dir" -j "$(scripts/build-jobs.sh)"
# The test framework's precompiled header of each test binary is no file of
# ours, so it is not counted.
files=$(python3 -c 'import json, sys; print(sum(not e["file"].endswith("cmake_pch.hxx.cxx") for e in json.load(open(sys.argv[1]))))' "$dir/compile_commands.json")
echo "compile-alone: $files files checked on their own"

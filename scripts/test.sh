#!/usr/bin/env bash
# Installs what is missing, builds the ci preset (sanitizers, warnings as
# errors) and runs every test through CTest. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$(scripts/build-jobs.sh)"
ctest --preset ci "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the release preset (the client and the
# sample package it launches from) and runs the headless client on the
# sample package. Extra arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tolvane -j "$(scripts/build-jobs.sh)"
exec build/release/app/tolvane --content build/release/content/sample "$@"

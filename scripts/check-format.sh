#!/usr/bin/env bash
# Checks that every tracked .h/.cpp under src, tests, app, bench, fuzz, content
# and loopback is laid out as the root .clang-format says. Lists the files
# that are not and exits non-zero; `clang-format -i <file>` lays one out.
# Extra arguments limit the check to those files.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed (scripts/install-deps.sh)"; exit 2; }

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'app/*.h' 'app/*.cpp' \
                                      'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp' \
                                      'content/*.h' 'content/*.cpp' 'loopback/*.h' 'loopback/*.cpp')
fi

# One clang-format per file, spread over the cores; each prints the name of
# a file it would change.
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -r -n 16 -P "$(nproc 2>/dev/null || echo 2)" sh -c \
    'for f; do [ -f "$f" ] || continue; clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh |
  sort)

if [ ${#bad[@]} -gt 0 ]; then
  printf '%s\n' "${bad[@]}"
  echo "check-format: ${#bad[@]} of ${#files[@]} files are not formatted"
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"

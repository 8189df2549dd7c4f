#!/usr/bin/env bash
# Checks that every tracked .h/.cpp under src, tests, app, bench and fuzz is laid
# out as the root .clang-format says. Lists the files that are not and exits
# non-zero; `clang-format -i <file>` lays one out. Extra arguments limit the
# check to those files.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed (scripts/install-deps.sh)"; exit 2; }

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'app/*.h' 'app/*.cpp' \
                                      'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')
fi

bad=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done

if [ ${#bad[@]} -gt 0 ]; then
  printf '%s\n' "${bad[@]}"
  echo "check-format: ${#bad[@]} of ${#files[@]} files are not formatted"
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"

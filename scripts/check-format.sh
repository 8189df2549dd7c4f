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

# One clang-format per batch of files, spread over the cores; each names the
# files it would change (its "code should be clang-formatted" lines), and a
# batch it fails on without naming a file is shown whole.
check_batch() {
  local f existing=() out
  for f; do [ -f "$f" ] && existing+=("$f"); done
  [ ${#existing[@]} -gt 0 ] || return 0
  if out=$(clang-format --dry-run -Werror "${existing[@]}" 2>&1 >/dev/null); then
    return 0
  fi
  names=$(printf '%s\n' "$out" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
  if [ -n "$names" ]; then
    printf '%s\n' "$names"
  else
    printf 'check-format: clang-format failed on %s ...:\n%s\n' "${existing[0]}" "$out" >&2
    printf '%s\n' "${existing[@]}"
  fi
}
export -f check_batch
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -r -n 64 -P "$(nproc 2>/dev/null || echo 2)" bash -c 'check_batch "$@"' bash |
  sort -u)
if [ ${#bad[@]} -gt 0 ]; then
  printf '%s\n' "${bad[@]}"
  echo "check-format: ${#bad[@]} of ${#files[@]} files are not formatted"
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"

#!/usr/bin/env bash
# Compiler launcher of the compile-alone check (TOLVANE_CHECK_ONLY): the
# compiler's front end checks the file whole (every error, the templates it
# uses instantiated, the warnings) but makes no code, a quarter to a half of a
# file's compile; an empty object then stands for it, so that the build counts
# the file done and checks it again only when it or a header it includes
# changes. The test framework's precompiled header is built as usual.
# Usage: check-syntax.sh [launcher...] <compiler> <arguments...>
set -euo pipefail
out=
prev=
for arg in "$@"; do
  [ "$prev" = -o ] && out=$arg
  prev=$arg
done
case "$out" in
  '' | *.gch) exec "$@" ;;
esac
"$@" -fsyntax-only
: >"$out"

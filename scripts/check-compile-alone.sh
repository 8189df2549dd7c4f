#!/usr/bin/env bash
# Every source file compiles on its own, and the programs link, with the
# project's default options: the presets compile files in batches, where a
# file that forgets an include borrows it from the file batched before it.
# This configures the tree with the default options (no batches; the
# developer tools and the fuzz runners on, so that their files are in the
# list too), builds the programs (the client, the loopback game server, the
# content tools) and gives every other file of the compile list (tests,
# benchmarks, fuzz runners) a syntax-only pass, in parallel: a missing include
# shows at a fraction of a whole build's cost, which CI's time has no room
# for.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/alone
cmake -S . -B "$dir" -G Ninja -DTOLVANE_DEV_TOOLS=ON -DTOLVANE_FUZZ_REPLAY=ON >/dev/null
jobs=$(scripts/build-jobs.sh)
cmake --build "$dir" -j "$jobs" --target tolvane tolvane-loopback-server tolvane_pack_tables
python3 - "$dir/compile_commands.json" "$jobs" <<'PY'
import json, os, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

entries = json.load(open(sys.argv[1]))
jobs = int(sys.argv[2])

# What the programs' build compiled needs no second look.
def built(entry):
    args = shlex.split(entry["command"])
    if "-o" not in args:
        return False
    return os.path.exists(os.path.join(entry["directory"], args[args.index("-o") + 1]))

def check(entry):
    args = shlex.split(entry["command"])
    # Drop the output and compile-only switches; parse and check only.
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a == "-o":
            skip = True
            continue
        if a == "-c":
            continue
        out.append(a)
    out.append("-fsyntax-only")
    r = subprocess.run(out, cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], r.returncode, r.stderr

rest = [e for e in entries if not built(e)]
failed = 0
with ThreadPoolExecutor(max_workers=jobs) as pool:
    for path, code, err in pool.map(check, rest):
        if code != 0:
            failed += 1
            errors = [l for l in err.splitlines() if "error" in l][:5]
            sys.stderr.write(f"--- {path} does not compile on its own:\n" + "\n".join(errors) + "\n")
            sys.stderr.flush()
print(f"compile-alone: {len(entries) - len(rest)} files built into the programs, {len(rest)} more checked, {failed} failed")
sys.exit(1 if failed else 0)
PY

#!/usr/bin/env bash
# Every source file compiles on its own: the presets compile files in
# batches, where a file that forgets an include borrows it from the file
# batched before it. This configures the tree with the default options (no
# batches; the developer tools and the fuzz runners on, so that their files
# are in the list too) and runs a syntax-only pass of clang over each file of
# the compiler over each file of the compile list, in parallel: a missing
# include shows at a fraction of a build's cost.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/alone
cmake -S . -B "$dir" -G Ninja -DTOLVANE_DEV_TOOLS=ON -DTOLVANE_FUZZ_REPLAY=ON >/dev/null
jobs=$(scripts/build-jobs.sh)
python3 - "$dir/compile_commands.json" "$jobs" <<'EOF'
import json, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

entries = json.load(open(sys.argv[1]))
jobs = int(sys.argv[2])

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

failed = 0
with ThreadPoolExecutor(max_workers=jobs) as pool:
    for path, code, err in pool.map(check, entries):
        if code != 0:
            failed += 1
            errors = [l for l in err.splitlines() if "error" in l][:5]
            sys.stderr.write(f"--- {path} does not compile on its own:\n" + "\n".join(errors) + "\n")
            sys.stderr.flush()
print(f"compile-alone: {len(entries)} files checked, {failed} failed")
sys.exit(1 if failed else 0)
EOF

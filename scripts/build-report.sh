#!/usr/bin/env bash
# Where a build tree's compile time goes, so that a change that makes the
# build heavier shows.
#   scripts/build-report.sh <build dir> [--top N] [--sample N] [--jobs N] [source...]
# prints
#  - from the tree's .ninja_log (its last build of each output): the number of
#    steps, their summed and average time, and the N slowest steps;
#  - from the compiler's own include listing (-H) and preprocessed output
#    (-E -P) of the tree's compile_commands.json, over the given sources or
#    else every Nth of them (--sample, default every 8th; 1 = all): each
#    file's preprocessed lines (median, the N largest) and the N headers that
#    cost the most (lines of the header and of what it alone pulls in, summed
#    over the files that include it).
# Only the preprocessor runs, with each file's own flags; nothing is built.
# A tree whose steps came from the compiler cache shows the cache's times, so
# time a build with CCACHE_DISABLE=1 to see the compiler's.
set -euo pipefail
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: scripts/build-report.sh <build dir> [--top N] [--sample N] [--jobs N] [source...]" >&2
  exit 2
fi
exec python3 - "$@" <<'PY'
import concurrent.futures, json, os, shlex, statistics, subprocess, sys

args = sys.argv[1:]
tree = args.pop(0)
top, sample, jobs, chosen = 20, 8, max(1, min(4, os.cpu_count() or 1)), []
while args:
    a = args.pop(0)
    if a in ("--top", "--sample", "--jobs") and args:
        value = int(args.pop(0))
        if a == "--top":
            top = value
        elif a == "--sample":
            sample = max(1, value)
        else:
            jobs = max(1, value)
    else:
        chosen.append(os.path.realpath(a))

# Steps: .ninja_log lines are "start end mtime output hash", in milliseconds;
# a rebuilt output appears again, and its last line counts.
log = os.path.join(tree, ".ninja_log")
if os.path.exists(log):
    steps = {}
    with open(log) as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) >= 4:
                steps[parts[3]] = (int(parts[1]) - int(parts[0])) / 1000.0
    compiles = {k: v for k, v in steps.items() if k.endswith(".o")}
    total = sum(compiles.values())
    print(f"steps: {len(steps)} ({len(compiles)} compile steps, {total / 60:.1f} min of compile, "
          f"{total / max(1, len(compiles)):.2f} s average)")
    print(f"slowest {top} steps (s):")
    for name, secs in sorted(steps.items(), key=lambda kv: -kv[1])[:top]:
        print(f"  {secs:8.2f}  {name}")
else:
    print(f"{log}: no build log yet")

db = os.path.join(tree, "compile_commands.json")
if not os.path.exists(db):
    sys.exit(0)
entries = json.load(open(db))
if chosen:
    entries = [e for e in entries if os.path.realpath(os.path.join(e["directory"], e["file"])) in chosen]
else:
    entries = sorted(entries, key=lambda e: e["file"])[::sample]

def listing(entry):
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    if words and words[0].endswith("/check-syntax.sh"):  # the compile-alone check's test files
        words = words[1:]
    cmd, skip = [], False
    for w in words:
        if skip:
            skip = False
            continue
        if w == "-o":
            skip = True
            continue
        if w == "-c" or w.startswith("-MF") or w in ("-MD", "-MMD"):
            continue
        cmd.append(w)
    run = subprocess.run(cmd + ["-E", "-P", "-H", "-o", "/dev/stdout"], cwd=entry["directory"],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    lines = run.stdout.count(b"\n")
    # -H: one line per included file, its depth in dots.
    chain = []
    for raw in run.stderr.decode(errors="replace").splitlines():
        dots = len(raw) - len(raw.lstrip("."))
        if dots == 0 or not raw[dots:dots + 1] == " ":
            continue
        chain.append((dots, os.path.normpath(os.path.join(entry["directory"], raw[dots + 1:]))))
    return entry["file"], lines, chain

sizes = {}
def file_lines(path, cache={}):
    if path not in cache:
        try:
            with open(path, "rb") as f:
                cache[path] = f.read().count(b"\n")
        except OSError:
            cache[path] = 0
    return cache[path]

cost, users = {}, {}
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    for source, lines, chain in pool.map(listing, entries):
        sizes[source] = lines
        # A header's cost in this file: its own lines and those of every
        # header first included beneath it.
        for i, (depth, path) in enumerate(chain):
            subtotal = file_lines(path)
            for d, p in chain[i + 1:]:
                if d <= depth:
                    break
                subtotal += file_lines(p)
            if path not in users or users[path][-1] != source:
                users.setdefault(path, []).append(source)
                cost[path] = cost.get(path, 0) + subtotal

if sizes:
    values = sorted(sizes.values())
    print(f"preprocessed lines over {len(values)} files: median {statistics.median(values):,.0f}, "
          f"mean {statistics.mean(values):,.0f}, largest {values[-1]:,}")
    for source, lines in sorted(sizes.items(), key=lambda kv: -kv[1])[:top]:
        print(f"  {lines:9,}  {os.path.relpath(source)}")
    print(f"heaviest {top} headers (lines they bring, summed over the files that include them; files):")
    for path, lines in sorted(cost.items(), key=lambda kv: -kv[1])[:top]:
        print(f"  {lines:12,}  {len(users[path]):5}  {path}")
PY

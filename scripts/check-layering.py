#!/usr/bin/env python3
"""Checks the two tiers of the source tree.

The engine folders are strictly layered in the order of tolvane_engine_tier(...)
in the top-level CMakeLists.txt: a file of an engine folder may include headers
of its own folder and of the folders listed before it, never of a folder listed
after it, of a game-tier folder (tolvane_game_tier(...)) or of the tools.

In the game tier the folders include each other freely, except the window
framework (ui): the folders listed after it in tolvane_game_tier(...) build
their windows on it, so ui includes none of them, nor the tools.

    check-layering.py [ROOT]     checks the tree at ROOT (default: this checkout)
    check-layering.py --self-test
                                 shows on a fixture tree that a wrong include
                                 fails the check and the mended tree passes

Exits 1 and lists every offending include when the check fails.
"""

import os
import re
import shutil
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"', re.MULTILINE)
SOURCE_EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".inl")
ABOVE_BOTH = ("tools",)
WINDOW_FRAMEWORK = "ui"
# Files of the window framework allowed to read a folder built on it, each
# with the folders it reads. None is: what the main-city screen reads of the
# features goes through what their modules register (ui/GameMainQueries.h).
# An entry here must be in use, or the check fails until it goes.
PENDING = {}


def read_tier(cmake_text, function):
    match = re.search(r"\b" + function + r"\s*\(([^)]*)\)", cmake_text)
    if not match:
        raise SystemExit("check-layering: no %s(...) in the top-level CMakeLists.txt" % function)
    body = re.sub(r"#[^\n]*", "", match.group(1))
    return body.split()


def violations(root, pending=None):
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        cmake_text = f.read()
    engine = read_tier(cmake_text, "tolvane_engine_tier")
    game = read_tier(cmake_text, "tolvane_game_tier")
    rank = {folder: i for i, folder in enumerate(engine)}
    not_engine = set(game) | set(ABOVE_BOTH)
    found = []
    for folder in engine:
        top = os.path.join(root, "src", folder)
        for dirpath, _, files in os.walk(top):
            for name in sorted(files):
                if not name.endswith(SOURCE_EXTENSIONS):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for m in INCLUDE.finditer(text):
                    target = m.group(1)
                    line = text.count("\n", 0, m.start()) + 1
                    where = "%s:%d" % (os.path.relpath(path, root), line)
                    if target in rank and rank[target] > rank[folder]:
                        found.append('%s: engine folder %s includes "%s/...", listed after it' % (where, folder, target))
                    elif target in not_engine:
                        found.append('%s: engine folder %s includes "%s/...", above the engine tier' %
                                     (where, folder, target))
    if WINDOW_FRAMEWORK in game:
        found.extend(framework_violations(root, game, pending))
    return found


def framework_violations(root, game, pending=None):
    pending = PENDING if pending is None else pending
    above = set(game[game.index(WINDOW_FRAMEWORK) + 1:]) | set(ABOVE_BOTH)
    found = []
    seen = set()
    for path, text in sources(root, WINDOW_FRAMEWORK):
        relative = os.path.relpath(path, root).replace(os.sep, "/")
        allowed = pending.get(relative, ())
        for m in INCLUDE.finditer(text):
            target = m.group(1)
            if target not in above:
                continue
            if target in allowed:
                seen.add((relative, target))
                continue
            line = text.count("\n", 0, m.start()) + 1
            found.append('%s:%d: the window framework %s includes "%s/...", which builds on it' %
                         (relative, line, WINDOW_FRAMEWORK, target))
    for relative, targets in sorted(pending.items()):
        for target in targets:
            if (relative, target) not in seen:
                found.append('%s: no longer includes "%s/...": drop it from PENDING' % (relative, target))
    return found


def sources(root, folder):
    for dirpath, _, files in os.walk(os.path.join(root, "src", folder)):
        for name in sorted(files):
            if name.endswith(SOURCE_EXTENSIONS):
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield path, f.read()


def check(root):
    found = violations(root)
    for v in found:
        print(v)
    if found:
        print("check-layering: %d include(s) break the layering" % len(found))
        return 1
    return 0


def write(root, relative, text):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def self_test():
    root = tempfile.mkdtemp(prefix="tolvane-layering-")
    try:
        write(root, "CMakeLists.txt",
              "tolvane_engine_tier(\n  platform core # comment\n  net)\n"
              "tolvane_game_tier(frame player ui battle)\n")
        write(root, "src/platform/Clock.h", "#pragma once\n")
        write(root, "src/core/Helper.h", '#pragma once\n#include "platform/Clock.h"\n#include <vector>\n')
        write(root, "src/net/Msg.cpp", '#include "net/Msg.h"\n#include "core/Helper.h"\n')
        write(root, "src/frame/Frame.cpp", '#include "net/Msg.h"\n#include "player/Role.h"\n')
        write(root, "src/ui/Window.cpp", '#include "frame/Frame.h"\n#include "ui/Logic.h"\n')
        write(root, "src/battle/Fight.cpp", '#include "ui/Logic.h"\n')
        if violations(root, {}):
            print("self-test: the correct fixture tree failed: %r" % violations(root, {}))
            return 1
        # A lower folder reaching up, and an engine folder reaching the game.
        write(root, "src/core/Helper.h", '#pragma once\n#include "platform/Clock.h"\n#include "net/Msg.h"\n')
        write(root, "src/platform/Bad.cpp", '#include "frame/Frame.h"\n')
        # The window framework reaching a folder that builds on it.
        write(root, "src/ui/Bad.cpp", '#include "player/Role.h"\n#include "battle/Fight.h"\n')
        found = violations(root, {"src/ui/Old.cpp": ("battle",)})
        expected = ['src/core/Helper.h:3: engine folder core includes "net/...", listed after it',
                    'src/platform/Bad.cpp:1: engine folder platform includes "frame/...", above the engine tier',
                    'src/ui/Bad.cpp:2: the window framework ui includes "battle/...", which builds on it',
                    'src/ui/Old.cpp: no longer includes "battle/...": drop it from PENDING']
        if sorted(found) != sorted(expected):
            print("self-test: expected %r, found %r" % (expected, found))
            return 1
        print("self-test: a wrong include fails the check, the correct tree passes")
        return 0
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main(argv):
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    return check(root)


if __name__ == "__main__":
    sys.exit(main(sys.argv))

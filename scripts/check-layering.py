#!/usr/bin/env python3
"""Checks the two tiers of the source tree.

The engine folders are strictly layered in the order of tolvane_engine_tier(...)
in the top-level CMakeLists.txt: a file of an engine folder may include headers
of its own folder and of the folders listed before it, never of a folder listed
after it, of a game-tier folder (tolvane_game_tier(...)) or of the tools.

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


def read_tier(cmake_text, function):
    match = re.search(r"\b" + function + r"\s*\(([^)]*)\)", cmake_text)
    if not match:
        raise SystemExit("check-layering: no %s(...) in the top-level CMakeLists.txt" % function)
    body = re.sub(r"#[^\n]*", "", match.group(1))
    return body.split()


def violations(root):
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
    return found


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
              "tolvane_game_tier(frame player)\n")
        write(root, "src/platform/Clock.h", "#pragma once\n")
        write(root, "src/core/Helper.h", '#pragma once\n#include "platform/Clock.h"\n#include <vector>\n')
        write(root, "src/net/Msg.cpp", '#include "net/Msg.h"\n#include "core/Helper.h"\n')
        write(root, "src/frame/Frame.cpp", '#include "net/Msg.h"\n#include "player/Role.h"\n')
        if check(root) != 0:
            print("self-test: the correct fixture tree failed")
            return 1
        # A lower folder reaching up, and an engine folder reaching the game.
        write(root, "src/core/Helper.h", '#pragma once\n#include "platform/Clock.h"\n#include "net/Msg.h"\n')
        write(root, "src/platform/Bad.cpp", '#include "frame/Frame.h"\n')
        found = violations(root)
        expected = ['src/core/Helper.h:3: engine folder core includes "net/...", listed after it',
                    'src/platform/Bad.cpp:1: engine folder platform includes "frame/...", above the engine tier']
        if sorted(found) != sorted(expected) or check(root) != 1:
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

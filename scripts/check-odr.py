#!/usr/bin/env python3
"""Checks that every class, struct, union and enum has one definition.

Two definitions of one name (two layouts of `tolvane::X`) compile and link
without a word when they sit in different shared objects: the dynamic linker
lets one destructor or one vtable serve both. Two checks keep that out:

    check-odr.py sources [ROOT]  every named class, struct, union and enum at
                                 namespace scope under ROOT/src and ROOT/app
                                 (default: this checkout) is defined in one
                                 file only; anonymous namespaces and function
                                 bodies are local and not counted
    check-odr.py objects FILE... in the built shared objects (compiled
                                 alike, -fPIC), a symbol of namespace tolvane
                                 defined by two of them is defined once strongly at most, has
                                 one size (for code, among GCC's objects), and (for code with line tables)
                                 comes from one source file
    check-odr.py --self-test [--cxx COMPILER]
                                 shows on fixtures that a second definition
                                 fails both checks and one shared header
                                 passes them

Exits 1 and lists each name with its definitions when a check fails.
"""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE_EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".inl")
SOURCE_FOLDERS = ("src", "app")

# ---------------------------------------------------------------- sources


def strip_code(text):
    """The text with comments, string and character literals and preprocessor
    lines blanked out; newlines are kept so that line numbers stay."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            # A directive runs to the end of the line, continuations included.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append("\n")
                    i += 2
                    continue
                i += 1
            continue
        if c == "/" and text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[i:i + 24]) if c in "uULR" else None
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            end = text.find(close, i + raw.end())
            end = n if end < 0 else end + len(close)
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
            continue
        if c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():
                out.append(" ")  # a digit separator: 1'000'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
            continue
        out.append(c)
        at_line_start = c == "\n" or (at_line_start and c in " \t")
        i += 1
    return "".join(out)


NAMESPACE_HEAD = re.compile(r"^(?:inline\s+)?namespace\s*([\w:]*)\s*$")
LINKAGE_HEAD = re.compile(r'^extern\s*""\s*$')
ATTRIBUTES = r"(?:\s*\[\[[^\]]*\]\]|\s*alignas\s*\([^)]*\))*"
TYPE_HEAD = re.compile(r"^(class|struct|union|enum(?:\s+class|\s+struct)?)" + ATTRIBUTES +
                       r"\s+(\w+)\s*(?:final\s*)?(?::(?!:)[^{]*)?$")


def strip_template_prefix(head):
    """The head without a leading template <...> (angle brackets balanced)."""
    m = re.match(r"^template\s*<", head)
    if not m:
        return head
    depth, i = 1, m.end()
    while i < len(head) and depth:
        depth += {"<": 1, ">": -1}.get(head[i], 0)
        i += 1
    return head[i:].strip()


def definitions(path):
    """(qualified name, line) of each type defined at namespace scope."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = strip_code(f.read())
    found = []
    scopes = []  # per open brace: a namespace name, "" for a linkage block, or None
    head_start = 0
    for i, c in enumerate(text):
        if c in ";}":
            if c == "}" and scopes:
                scopes.pop()
            head_start = i + 1
            continue
        if c != "{":
            continue
        head = " ".join(text[head_start:i].split())
        head_start = i + 1
        local = any(s is None or s == "<anonymous>" for s in scopes)
        ns = NAMESPACE_HEAD.match(head)
        if ns:
            scopes.append(ns.group(1) or "<anonymous>")
            continue
        if LINKAGE_HEAD.match(head):
            scopes.append("")
            continue
        scopes.append(None)
        if local:
            continue
        ty = TYPE_HEAD.match(strip_template_prefix(head))
        if ty:
            qualified = "::".join([s for s in scopes[:-1] if s] + [ty.group(2)])
            found.append((qualified, text.count("\n", 0, i) + 1))
    return found


def source_files(root):
    for folder in SOURCE_FOLDERS:
        for dirpath, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_EXTENSIONS):
                    yield os.path.join(dirpath, name)


def source_violations(root):
    where = collections.defaultdict(list)
    for path in source_files(root):
        for name, line in definitions(path):
            where[name].append("%s:%d" % (os.path.relpath(path, root), line))
    found = []
    for name in sorted(where):
        files = {w.rsplit(":", 1)[0] for w in where[name]}
        if len(files) > 1:
            found.append("%s is defined in %d files: %s" % (name, len(files), ", ".join(where[name])))
    return found


# ---------------------------------------------------------------- objects

# Members, vtables, typeinfo objects and names of namespace tolvane.
OUR_SYMBOL = re.compile(r"^_Z(?:N|NK|TVN|TIN|TSN)7tolvane")
STRONG = set("TDBR")
SHARED = STRONG | set("WVu")
CODE = set("TW")


def symbolizer():
    for name in ("llvm-symbolizer", "llvm-symbolizer-14"):
        path = shutil.which(name)
        if path:
            return path
    return None


def object_symbols(path):
    """{mangled name: (kind, size, address)} of the visible symbols of ours."""
    out = subprocess.run(["nm", "--defined-only", "-S", path], check=True, capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) != 4 or parts[2] not in SHARED or not OUR_SYMBOL.match(parts[3]):
            continue
        found[parts[3]] = (parts[2], int(parts[1], 16), int(parts[0], 16))
    return found


def built_by_clang(path):
    """clang's code for one inline function differs from file to file without
    optimisation (a call it already knows cannot throw gets no cleanup), so
    only GCC's code sizes tell two definitions apart; clang's data sizes and
    line tables still do."""
    out = subprocess.run(["readelf", "-p", ".comment", path], check=False, capture_output=True, text=True).stdout
    return "clang version" in out


def source_of(path, addresses, tool):
    """{address: source file} of code addresses, from the line tables."""
    if not addresses or not tool:
        return {}
    query = "".join("0x%x\n" % a for a in addresses)
    out = subprocess.run([tool, "--obj=" + path, "--output-style=GNU", "--no-inlines", "--functions=none"],
                         input=query, check=True, capture_output=True, text=True).stdout.splitlines()
    files = {}
    for address, line in zip(addresses, out):
        file = line.rsplit(":", 2)[0]
        if file and not file.startswith("??"):
            files[address] = tree_path(file)
    return files


def tree_path(path):
    """A source path from the top of its checkout (src/core/X.h): objects
    taken from a compiler cache that several checkouts share name the
    checkout that first compiled them."""
    path = os.path.normpath(path)
    cut = max(path.rfind(os.sep + top + os.sep) for top in SOURCE_FOLDERS + ("tests",))
    return path[cut + 1:] if cut >= 0 else path


def demangle(names):
    out = subprocess.run(["c++filt"], input="\n".join(names), check=True, capture_output=True, text=True).stdout
    return out.splitlines()


def object_violations(paths):
    symbols = {path: object_symbols(path) for path in paths}
    holders = collections.defaultdict(list)
    for path in paths:
        for name in symbols[path]:
            holders[name].append(path)
    shared = {name: objs for name, objs in holders.items() if len(objs) > 1}
    tool = symbolizer()
    files = {}
    for path in paths:
        wanted = sorted({symbols[path][n][2] for n, objs in shared.items() if path in objs and symbols[path][n][0] in CODE})
        files[path] = source_of(path, wanted, tool)
    clang = {path for path in paths if built_by_clang(path)}
    problems = []
    for name in sorted(shared):
        objs = shared[name]
        kinds = [symbols[p][name][0] for p in objs]
        sizes = {symbols[p][name][1] for p in objs}
        sizes_tell = not (any(k in CODE for k in kinds) and clang.intersection(objs))
        origins = {files[p].get(symbols[p][name][2]) for p in objs} - {None}
        described = ", ".join("%s (%s, %d bytes%s)" % (os.path.basename(p), symbols[p][name][0], symbols[p][name][1],
                                                       ", " + files[p][symbols[p][name][2]]
                                                       if symbols[p][name][2] in files[p] else "") for p in objs)
        if sum(k in STRONG for k in kinds) > 1:
            problems.append((name, "defined strongly by more than one object: " + described))
        elif sizes_tell and len(sizes) > 1:
            problems.append((name, "has different sizes: " + described))
        elif len(origins) > 1:
            problems.append((name, "comes from different source files: " + described))
    readable = demangle([name for name, _ in problems]) if problems else []
    # A constructor or destructor has several mangled names (complete and
    # base object) that read the same.
    return list(dict.fromkeys("%s %s" % (shown, why) for shown, (_, why) in zip(readable, problems)))


# ---------------------------------------------------------------- self-test

FIXTURE_HEADERS = {
    "src/messages/Chunk.h": "#pragma once\n#include <vector>\nnamespace tolvane {\n"
                            "class CClientData {\npublic:\n    std::vector<char> byServerData;\n};\n}\n",
    "src/character/Buffer.h": "#pragma once\n#include <optional>\n#include <vector>\nnamespace tolvane {\n"
                              "// class CClientData { int x; };\n"
                              "class CClientData {\npublic:\n    std::optional<std::vector<char>> byServerData;\n"
                              "};\n}\n",
    "src/fight/Keys.h": "#pragma once\nnamespace tolvane {\nnamespace {\nstruct Local {};\n}\n"
                        "template <class T> struct Box {};\ntemplate <> struct Box<int> {};\n"
                        "enum class eKind : int { eA };\nstruct Outer {\n    struct Case {};\n};\n"
                        "inline void F() {\n    struct Case {};\n}\n}\n"
                        "template <>\nstruct std::hash<tolvane::Outer> {};\n",
    "src/fight/Other.cpp": 'namespace tolvane::platform {\nenum eKind { eB };\nconst char* k = "struct Box {";\n}\n',
}


def write(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def self_test(cxx):
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        write(tmp, FIXTURE_HEADERS)
        found = source_violations(tmp)
        if len(found) != 1 or not found[0].startswith("tolvane::CClientData is defined in 2 files"):
            failures.append("sources: expected only tolvane::CClientData twice, got %r" % found)
        os.remove(os.path.join(tmp, "src/character/Buffer.h"))
        if source_violations(tmp):
            failures.append("sources: the tree with one definition fails: %r" % source_violations(tmp))

        # Two shared objects that each destroy a CClientData: first each with
        # its own header, then both with the same one.
        write(tmp, FIXTURE_HEADERS)
        libs = {"a": "src/messages/Chunk.h", "b": "src/character/Buffer.h"}

        def build(headers):
            paths = []
            for lib, header in headers.items():
                source = os.path.join(tmp, lib + ".cpp")
                with open(source, "w", encoding="utf-8") as f:
                    f.write('#include "%s"\nvoid Use%s() { tolvane::CClientData data; }\n' % (header, lib))
                out = os.path.join(tmp, "lib%s.so" % lib)
                subprocess.run([cxx, "-std=c++20", "-g1", "-O0", "-fPIC", "-shared", "-I", tmp, source, "-o", out],
                               check=True)
                paths.append(out)
            return paths

        found = object_violations(build(libs))
        if not any("tolvane::CClientData::~CClientData()" in f and "different source files" in f for f in found):
            failures.append("objects: two definitions of CClientData pass: %r" % found)
        found = object_violations(build({lib: "src/messages/Chunk.h" for lib in libs}))
        if found:
            failures.append("objects: one definition shared by two objects fails: %r" % found)
    for f in failures:
        print("check-odr self-test: " + f, file=sys.stderr)
    if failures:
        return 1
    print("check-odr self-test: a second definition fails both checks, one shared definition passes")
    return 0


def report(found, what):
    if found:
        for f in found:
            print("check-odr: " + f, file=sys.stderr)
        print("check-odr: %d name(s) with more than one definition in the %s" % (len(found), what), file=sys.stderr)
        return 1
    print("check-odr: one definition of each name in the " + what)
    return 0


def main(argv):
    if argv[:1] == ["--self-test"]:
        cxx = argv[2] if argv[1:2] == ["--cxx"] and len(argv) > 2 else os.environ.get("CXX", "c++")
        return self_test(cxx)
    if argv[:1] == ["sources"] and len(argv) <= 2:
        root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
        return report(source_violations(root), "sources")
    if argv[:1] == ["objects"] and len(argv) > 1:
        missing = [path for path in argv[1:] if not os.path.isfile(path)]
        if missing:
            print("check-odr: not built: " + ", ".join(missing), file=sys.stderr)
            return 2
        if not symbolizer():
            print("check-odr: llvm-symbolizer not found; source files of inline code are not compared", file=sys.stderr)
        return report(object_violations(argv[1:]), "objects")
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

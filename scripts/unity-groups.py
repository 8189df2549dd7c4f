#!/usr/bin/env python3
"""Puts a library's sources into unity batches whose file-local names do not meet.

A unity batch compiles several .cpp files as one translation unit, so the
names each file keeps to itself (an anonymous namespace, a static function,
a namespace-scope constant) share one scope there: two files that both define
`kWindow` no longer compile together, and two that both define a helper
`Row(...)` with different parameters would compile and silently call each
other's overload. This script reads every source's file-local names and
batches files only with files that share none of them, in path order, at
most BATCH files to a batch and only within one folder (a change recompiles
its neighbours, not a random set). Two files may both declare one name with
the same using-declaration (`using platform::Vector3;`) or alias
(`using Script = LoopbackWorldScript;`, `namespace fs = std::filesystem;`),
which a scope may repeat; a function-like macro in capitals (`TEST_F(...)`)
declares no name of the file's. A file that would change the lookup of the
files after it (a using-directive or using-enum declaration, or a macro of
its own) compiles alone: the names a directive brings in would also meet the
file-local names of the files before it, unseen by this reading.

  unity-groups.py --batch 8 --out FILE [--alone SOURCE]... SOURCE...

writes the CMake commands that give each batched source its UNITY_GROUP;
files left alone get none (the GROUP mode compiles them on their own).
  unity-groups.py --self-test
checks the name reading and the batching on small fixtures.
"""

import argparse
import os
import re
import sys

KEYWORDS = {
    "alignas", "alignof", "auto", "bool", "break", "case", "catch", "char", "class", "const", "consteval",
    "constexpr", "constinit", "continue", "decltype", "default", "delete", "do", "double", "else", "enum",
    "explicit", "extern", "false", "final", "float", "for", "friend", "if", "inline", "int", "long", "mutable",
    "namespace", "new", "noexcept", "nullptr", "operator", "override", "private", "protected", "public",
    "return", "short", "signed", "sizeof", "static", "static_assert", "struct", "switch", "template", "this",
    "thread_local", "throw", "true", "try", "typedef", "typename", "union", "unsigned", "using", "virtual",
    "void", "volatile", "while", "requires", "concept",
}

TOKEN = re.compile(r"[A-Za-z_]\w*|::|->|\d[\w.']*|\S")


LEXEMES = re.compile(
    r"//[^\n]*"  # a line comment
    r"|/\*.*?\*/"  # a block comment
    r'|(?:u8|u|U|L)?R"([^(\s]*)\(.*?\)\1"'  # a raw string
    r'|"(?:\\.|[^"\\\n])*"'  # a string
    r"|'(?:\\.|[^'\\\n])*'",  # a character (or the digits between separators)
    re.S)


def strip(text):
    """The text without comments and literals (a literal leaves a pair of
    quotes, a comment a blank), newlines kept."""
    def blank(m):
        s = m.group(0)
        if s.startswith("/"):
            return " " + "\n" * s.count("\n")
        return '""'
    return LEXEMES.sub(blank, text.replace("\\\n", "  "))


def local_names(text):
    """The names a source file declares for itself, and whether it changes
    the lookup of the files after it. A name brought in by a
    using-declaration or an alias reads "Name=its::target"."""
    stripped = strip(text)
    macros = set()
    code_lines = []
    for line in stripped.split("\n"):
        s = line.strip()
        if s.startswith("#"):
            m = re.match(r"#\s*(define|undef)\s+(\w+)", s)
            if m and m.group(1) == "define":
                macros.add(m.group(2))
            elif m:
                macros.discard(m.group(2))
            code_lines.append("")
        else:
            code_lines.append(line)
    tokens = TOKEN.findall("\n".join(code_lines))

    # A macro left defined would reach the files after this one.
    alone = bool(macros)
    names = set()
    # Scope stack: "anon" / "ns" (named namespace or the global scope) /
    # "body" (anything else: a function, class or initialiser).
    stack = ["ns"]
    decl = []
    i = 0
    while i < len(tokens):
        t = tokens[i]
        scope = stack[-1]
        if scope == "body":
            if t == "{":
                stack.append("body")
            elif t == "}":
                stack.pop()
            i += 1
            continue
        if t == "namespace" and not decl:
            j = i + 1
            while j < len(tokens) and (re.match(r"\w", tokens[j]) or tokens[j] == "::"):
                j += 1
            if j < len(tokens) and tokens[j] == "{":
                stack.append("anon" if j == i + 1 else "ns")
                if scope == "anon" and j > i + 1:
                    names.add(tokens[i + 1])
                i = j + 1
                continue
            if j < len(tokens) and tokens[j] == "=":  # a namespace alias
                k = tokens.index(";", j) if ";" in tokens[j:] else len(tokens)
                names.add(tokens[i + 1] + "=" + "".join(tokens[j + 1:k]))
                i = k + 1
                continue
        if t == "}":
            stack.pop()
            if not stack:
                stack = ["ns"]
            decl = []
            i += 1
            continue
        if t in ("{", ";"):
            declared = declared_name(decl, scope, t)
            if declared:
                names.add(declared)
        if t == "{":
            if decl and decl[0] == "enum" and "class" not in decl[:2] and "struct" not in decl[:2]:
                # An unscoped enumeration's enumerators live in the
                # enclosing scope.
                depth = 1
                j = i + 1
                expect = True
                while j < len(tokens) and depth:
                    if tokens[j] in "{([":
                        depth += 1
                    elif tokens[j] in "})]":
                        depth -= 1
                    elif depth == 1 and tokens[j] == ",":
                        expect = True
                    elif depth == 1 and expect and re.match(r"[A-Za-z_]", tokens[j]):
                        names.add(tokens[j])
                        expect = False
                    j += 1
                i = j
                decl = []
                continue
            if decl and decl[0] == "extern" and set(decl[1:]) <= {'"'}:  # extern "C" {
                stack.append("ns")
                decl = []
                i += 1
                continue
            stack.append("body")
            decl = []
            i += 1
            continue
        if t == ";":
            # using-directives and using-enum declarations spill names into
            # every file after them in a batch.
            if decl[:2] in (["using", "namespace"], ["using", "enum"]):
                alone = True
            decl = []
            i += 1
            continue
        if t in "([" or t == "<" and decl and decl[-1] == "template":
            # Keep balanced groups as one token so that declared_name sees
            # the shape of the declaration.
            close = {"(": ")", "[": "]", "<": ">"}[t]
            depth = 1
            j = i + 1
            while j < len(tokens) and depth:
                if tokens[j] == t:
                    depth += 1
                elif tokens[j] == close:
                    depth -= 1
                elif t == "<" and tokens[j] in "{;":
                    break
                j += 1
            decl.append(t + close)
            i = j
            continue
        decl.append(t)
        i += 1
    return names, alone


def declared_name(decl, scope, end):
    """The unqualified name a namespace-scope declaration gives, when it is a
    name this file keeps to itself (any declaration in an anonymous
    namespace; a static one, a constant or a type elsewhere)."""
    if not decl:
        return None
    if decl[0] == "template" and (len(decl) < 2 or decl[1] != "<>"):
        return None  # an explicit instantiation: the class or function is declared elsewhere
    d = [x for x in decl if x != "<>"]
    while d and d[0] in ("template", "[]"):  # template heads and attributes
        d = d[1:]
    if not d:
        return None
    if scope == "ns":
        internal = "static" in d or "constexpr" in d or ("const" in d and "()" not in d) or d[0] in (
            "struct", "class", "union", "enum", "using", "typedef")
        if not internal:
            return None
    if d[0] == "using":
        if len(d) >= 3 and d[2] == "=":
            return d[1] + "=" + "".join(d[3:])
        if len(d) >= 2 and d[1] != "namespace":
            if not re.match(r"[A-Za-z_]", d[-1]):
                return None
            return d[-1] + "=" + "".join(d[1:]) if "::" in d else d[-1]
        return None
    if d[0] in ("struct", "class", "union", "enum"):
        rest = [x for x in d[1:] if x not in ("class", "struct", "final") and not x.startswith("[")]
        if not rest or not re.match(r"[A-Za-z_]", rest[0]):
            return None
        if len(rest) > 1 and rest[1] == "::":  # a nested class of a class declared elsewhere
            return None
        if end == ";" and len(rest) == 1:  # a forward declaration
            return None
        return rest[0]
    if d[0] == "static_assert":
        return None
    if d[0] == "typedef":
        return d[-1] if re.match(r"[A-Za-z_]", d[-1]) else None
    # A function (name before its parameter list) or a variable (name before
    # its initialiser); a qualified name defines something declared
    # elsewhere.
    cut = len(d)
    for k, x in enumerate(d):
        if x == "()" or x == "=" or x == ":" or x == "[]":
            cut = k
            break
    if cut == 0:
        return None
    name = d[cut - 1]
    if "operator" in d[:cut]:
        return None
    if cut >= 2 and d[cut - 2] == "::":
        return None
    if not re.match(r"[A-Za-z_]\w*$", name) or name in KEYWORDS:
        return None
    if re.match(r"[A-Z][A-Z0-9_]*$", name) and cut < len(d) and d[cut] == "()":
        return None  # a macro that declares names of its own (a test, a test suite's instances)
    return name


def by_name(names):
    """name -> the target of its using-declaration (None: a declaration of
    the file's own)."""
    return {n.split("=", 1)[0]: (n.split("=", 1)[1] if "=" in n else None) for n in names}


def meet(held, names):
    """Whether a file's names meet those a batch holds: one name declared
    twice, unless both are the same using-declaration."""
    return any(n in held and (t is None or held[n] != t) for n, t in names.items())


def batch_sources(sources, read, size, alone=()):
    """The batches of two or more files, in path order: files of one folder
    whose file-local names do not meet."""
    batches = []  # (folder, names, files)
    for source in sorted(sources):
        if source in alone:
            continue
        declared, solo = local_names(read(source))
        if solo:
            continue
        names = by_name(declared)
        folder = os.path.dirname(source)
        for batch in batches:
            if batch[0] == folder and len(batch[2]) < size and not meet(batch[1], names):
                batch[1].update(names)
                batch[2].append(source)
                break
        else:
            batches.append((folder, dict(names), [source]))
    return [files for _, _, files in batches if len(files) > 1]


FIXTURE = """#include "x.h"
#define LEFT_DEFINED 1
#undef LEFT_DEFINED
namespace tolvane {
class Fwd;
namespace {
constexpr int kWindow = 3;  // a comment { with a brace
const char* kText = "a { b // not a comment";
struct SkillRow : Base { int x; void F() { if (x) {} } };
enum eLocal { eA, eB = 2, eC };
[[nodiscard]] bool Helper(int a) { return a > 0; }
template <class T> T Twice(T v) { return v + v; }
using Alias = int;
auto kFn = [](int) { return 1; };
int kArr[] = {1'000, 2};
namespace inner { int Hidden(); }
}  // namespace
using platform::Vector3;
using Script = test::LoopbackWorldScript;
namespace fs = std::filesystem;
TEST_F(SceneTest, Loads) { int kNotAName = 1; }
template class StaticInstance<Registry>;
template void Swap<int>(int&, int&);
static void StaticFn() {}
void Foo::Bar() const { int y = 0; }
const std::string& Foo::Name() const { return s; }
class Server::Impl {};
constexpr int kTop = 1;
bool PublicFn(int) { return true; }
const char* raw = R"x(kRawNotAName { )x";
}  // namespace tolvane
"""


def self_test():
    failures = []

    def check(what, got, want):
        if got != want:
            failures.append("%s: got %r, want %r" % (what, got, want))

    names, solo = local_names(FIXTURE)
    check("names", sorted(names), sorted([
        "kWindow", "kText", "SkillRow", "eLocal", "eA", "eB", "eC", "Helper", "Twice", "Alias=int", "kFn", "kArr",
        "inner", "StaticFn", "kTop", "raw", "Vector3=platform::Vector3", "Script=test::LoopbackWorldScript",
        "fs=std::filesystem"]))
    check("a macro defined and undefined", solo, False)
    check("a using-directive", local_names("namespace a { using namespace b; }")[1], True)
    check("a using-directive in a function body", local_names("namespace a { void F() { using namespace b; } }")[1],
          False)
    check("a using-enum declaration", local_names("namespace a { using enum b::E; }")[1], True)
    check("a macro left defined", local_names("#define X 1\nint f();")[1], True)

    files = {
        "f/a.cpp": "namespace { int Row(int); }",
        "f/b.cpp": "namespace { long Row(long); }",
        "f/c.cpp": "namespace { int Other(); }",
        "f/d.cpp": "using namespace std;",
        "g/e.cpp": "namespace { int Else(); }",
        "f/h.cpp": "static int Third();",
    }
    batches = batch_sources(files, files.get, 2)
    check("batches", batches, [["f/a.cpp", "f/c.cpp"], ["f/b.cpp", "f/h.cpp"]])
    check("a file named alone", batch_sources(files, files.get, 2, {"f/c.cpp"}), [["f/a.cpp", "f/h.cpp"]])
    usings = {
        "f/a.cpp": "namespace t { using platform::Vector3; }",
        "f/b.cpp": "namespace t { using platform::Vector3; }",
        "f/c.cpp": "namespace t { using scene::Vector3; }",
        "f/d.cpp": "namespace t { namespace { struct Vector3 {}; } }",
    }
    check("one using-declaration twice", batch_sources(usings, usings.get, 8), [["f/a.cpp", "f/b.cpp"]])
    for failure in failures:
        print("unity-groups self-test: " + failure)
    if not failures:
        print("unity-groups self-test: passed")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--batch", type=int, default=8)
    parser.add_argument("--out")
    parser.add_argument("--prefix", default="unity")
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("--alone", action="append", default=[], help="a source that compiles on its own")
    parser.add_argument("sources", nargs="*")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.out:
        parser.error("--out is needed")

    def read(source):
        with open(source, encoding="utf-8", errors="replace") as f:
            return f.read()

    lines = ["# Written by scripts/unity-groups.py at configure time."]
    for index, files in enumerate(batch_sources(args.sources, read, args.batch, set(args.alone))):
        quoted = " ".join('"%s"' % f for f in files)
        lines.append("set_source_files_properties(%s PROPERTIES UNITY_GROUP %s_%d)" % (quoted, args.prefix, index))
    text = "\n".join(lines) + "\n"
    old = None
    if os.path.exists(args.out):
        with open(args.out, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
        with open(args.out, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

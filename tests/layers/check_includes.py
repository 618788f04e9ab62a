#!/usr/bin/env python3
"""Checks every source file's includes against the folder tables of README.md ("Folders").

  check_includes.py ROOT layers     the layer table: each include against its folder's "may use"
  check_includes.py ROOT ui-tiers   the tiers inside ui/: a folder uses only the rows below its own,
                                    and no include loop between ui folders
  check_includes.py --self-test     the rules above on a small made-up tree

The tables are read from the README itself, so the README and this check cannot drift apart.
"""

import os
import re
import sys
from collections import defaultdict, deque

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inl")
# Folders that hold no sources of the tree: build outputs and tool caches.
SKIPPED_DIRS = {"build", "node_modules", ".git", ".cache"}
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^>"\n]+)[>"]', re.MULTILINE)
PROTO_HEADER = re.compile(r"^([A-Za-z0-9_]+)\.pb\.h$")
TICKED = re.compile(r"`([^`]+)`")
EVERYTHING = "*"


class ReadmeError(Exception):
    pass


def folder_key(name):
    """`core`, `core/` and `ui/rooms` all name a folder; the key ends in one slash."""
    name = name.strip().strip("/")
    return name + "/" if name else ""


def section(readme, title):
    lines = readme.splitlines()
    out, inside = [], False
    for line in lines:
        if line.startswith("## "):
            if inside:
                break
            inside = line[3:].strip().lower() == title.lower()
            continue
        if inside:
            out.append(line)
    if not inside and not out:
        raise ReadmeError("README.md has no \"## %s\" section" % title)
    return out


def tables(lines):
    """Each markdown table as (header cells, rows of cells)."""
    found, i = [], 0
    while i < len(lines):
        if lines[i].startswith("|") and i + 1 < len(lines) and re.match(r"^\|[\s\-:|]+\|\s*$", lines[i + 1]):
            header = cells(lines[i])
            rows, i = [], i + 2
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(cells(lines[i]))
                i += 1
            found.append(([h.lower() for h in header], rows))
        else:
            i += 1
    return found


def cells(line):
    # A "|" inside backticks is not a column break.
    parts, cur, ticked = [], "", False
    for ch in line.strip().strip("|"):
        if ch == "`":
            ticked = not ticked
        if ch == "|" and not ticked:
            parts.append(cur.strip())
            cur = ""
        else:
            cur += ch
    parts.append(cur.strip())
    return parts


def read_layer_table(readme):
    """{folder key: set of folder keys it may use, or {EVERYTHING}} from every Folders table
    with a "folder" and a "may use" column."""
    rules = {}
    for header, rows in tables(section(readme, "Folders")):
        if "may use" not in header or not ({"folder", "folders"} & set(header)):
            continue
        fcol = header.index("folder") if "folder" in header else header.index("folders")
        ucol = header.index("may use")
        for row in rows:
            if len(row) <= max(fcol, ucol):
                raise ReadmeError("README.md: a folder table row has too few cells: %s" % " | ".join(row))
            folders = [folder_key(t) for t in TICKED.findall(row[fcol])]
            use_cell = row[ucol]
            uses = {folder_key(t) for t in TICKED.findall(use_cell)}
            if re.search(r"\beverything\b", use_cell, re.I):
                uses = {EVERYTHING}
            for f in folders:
                if f in rules:
                    raise ReadmeError("README.md: %s has two rows in the folder tables" % f)
                rules[f] = uses
    if not rules:
        raise ReadmeError("README.md: no folder table with a \"may use\" column under \"## Folders\"")
    for f, uses in rules.items():
        for u in uses - {EVERYTHING}:
            if u not in rules:
                raise ReadmeError("README.md: %s may use `%s`, which has no row of its own" % (f, u.rstrip("/")))
    return rules


def read_ui_tiers(readme):
    """The ui tier table as an ordered list of (row name, [folder keys]), top row first."""
    for header, rows in tables(section(readme, "Folders")):
        if "tier" in header and "folders" in header:
            tcol, fcol = header.index("tier"), header.index("folders")
            tiers = []
            for row in rows:
                folders = [folder_key(t) for t in TICKED.findall(row[fcol])]
                if not folders:
                    raise ReadmeError("README.md: ui tier row \"%s\" names no folder" % row[tcol])
                tiers.append((row[tcol], folders))
            return tiers
    raise ReadmeError("README.md: no table with \"tier\" and \"folders\" columns under \"## Folders\"")


class Tree:
    """The files of the tree: their paths (relative, "/"-separated) and, for sources, their lines."""

    def __init__(self, sources, paths):
        self.sources = sources  # path -> [(line number, included text)]
        self.paths = set(paths)  # every file, sources or not
        self.dirs = {os.path.dirname(p) for p in self.paths}
        for d in list(self.dirs):
            while d:
                d = os.path.dirname(d)
                self.dirs.add(d)

    @staticmethod
    def scan(root):
        sources, paths = {}, []
        for dirpath, dirnames, filenames in os.walk(root):
            rel = os.path.relpath(dirpath, root)
            rel = "" if rel == "." else rel.replace(os.sep, "/")
            dirnames[:] = sorted(
                d for d in dirnames if d not in SKIPPED_DIRS and not d.startswith(".") and not (rel == "" and d.startswith("build")))
            for name in filenames:
                path = rel + "/" + name if rel else name
                paths.append(path)
                if name.endswith(SOURCE_SUFFIXES):
                    with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                        sources[path] = include_lines(f.read())
        return Tree(sources, paths)

    def has_dir(self, d):
        return d.rstrip("/") in self.dirs

    def resolve(self, includer, text):
        """The tree path an include names, or None for a header from outside the tree."""
        if text in self.paths:
            return text
        here = os.path.normpath(os.path.join(os.path.dirname(includer), text)).replace(os.sep, "/")
        if here in self.paths:
            return here
        # The tests compile with tests/ on the include path (tests/support's own headers).
        if includer.startswith("tests/") and "tests/" + text in self.paths:
            return "tests/" + text
        m = PROTO_HEADER.match(text)
        if m and "proto/%s.proto" % m.group(1) in self.paths:
            return "proto/" + text  # generated from the schema at build time
        return None

    def includes(self, path):
        return self.sources[path]


def include_lines(text):
    found, number, at = [], 1, 0
    for m in INCLUDE.finditer(text):
        number += text.count("\n", at, m.start())
        at = m.start()
        found.append((number, m.group(1)))
    return found


def owner(path, folders):
    """The longest folder key that holds path, or None."""
    best = None
    for f in folders:
        if path.startswith(f) and (best is None or len(f) > len(best)):
            best = f
    return best


def name(folder):
    return folder.rstrip("/")


def ui_name(folder):
    return "ui/" if folder == "ui/" else folder.rstrip("/")


def check_layers(readme, tree):
    """Messages, one per include the layer table forbids (and per file no row covers)."""
    rules = read_layer_table(readme)
    out = []
    for f in sorted(rules):
        if not tree.has_dir(f):
            out.append("README.md: the folder table names %s, which does not exist" % f)
    for path in sorted(tree.sources):
        mine = owner(path, rules)
        if mine is None:
            if "/" in path:
                out.append("%s: no row of the README's folder tables covers this file" % path)
            continue
        allowed = rules[mine]
        for number, text in tree.includes(path):
            target = tree.resolve(path, text)
            if target is None or text.endswith(".moc"):
                continue
            theirs = owner(target, rules)
            if theirs is None or theirs == mine or EVERYTHING in allowed or theirs in allowed:
                continue
            out.append("%s:%d: includes %s, which %s may not use" % (path, number, target, name(mine)))
    return out


def ui_unit(path, tiers_folders):
    """The ui folder a path belongs to for the tier check: the longest tier folder that holds it,
    where `ui/` itself holds only the files directly in ui/."""
    best = None
    for f in tiers_folders:
        if f == "ui/":
            if path.startswith("ui/") and "/" not in path[3:]:
                best = best or f
        elif path.startswith(f) and (best is None or len(f) > len(best)):
            best = f
    return best


def check_ui_tiers(readme, tree):
    """(messages for the includes that go up or sideways, messages for the include loops)."""
    tiers = read_ui_tiers(readme)
    row_of = {}
    for index, (_, folders) in enumerate(tiers):
        for f in folders:
            if f in row_of:
                raise ReadmeError("README.md: %s has two rows in the ui tier table" % f)
            row_of[f] = index
    out = []
    for f in sorted(row_of):
        if not tree.has_dir(f):
            out.append("README.md: the ui tier table names %s, which does not exist" % f)
    ui_files = sorted(p for p in tree.sources if p.startswith("ui/"))
    for path in ui_files:
        if ui_unit(path, row_of) is None:
            out.append("%s: no row of the README's ui tier table covers this file" % path)
    edges = defaultdict(dict)  # unit -> {unit: first "file:line"}
    for path in ui_files:
        mine = ui_unit(path, row_of)
        if mine is None:
            continue
        for number, text in tree.includes(path):
            target = tree.resolve(path, text)
            if target is None or not target.startswith("ui/"):
                continue
            theirs = ui_unit(target, row_of)
            if theirs is None or theirs == mine:
                continue
            edges[mine].setdefault(theirs, "%s:%d" % (path, number))
            if row_of[theirs] <= row_of[mine]:
                where = "the same row" if row_of[theirs] == row_of[mine] else "a row above"
                out.append("%s:%d: includes %s, which %s may not use (%s is in %s: %s)" % (
                    path, number, target, ui_name(mine), ui_name(theirs), where, tiers[row_of[theirs]][0]))
    return out, loops(edges)


def loops(edges):
    """One message per strongly connected group of folders: its members and one shortest cycle."""
    index, low, stack, on, groups, counter = {}, {}, [], set(), [], [0]
    nodes = sorted(set(edges) | {t for e in edges.values() for t in e})

    def connect(v):  # Tarjan, iterative
        work = [(v, iter(sorted(edges.get(v, {}))))]
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        while work:
            node, children = work[-1]
            advanced = False
            for w in children:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(edges.get(w, {})))))
                    advanced = True
                    break
                if w in on:
                    low[node] = min(low[node], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    group.append(w)
                    if w == node:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))

    for v in nodes:
        if v not in index:
            connect(v)
    out = []
    for group in sorted(groups):
        members = set(group)
        cycle = shortest_cycle(group[0], edges, members)
        steps = ["%s -> %s (%s)" % (ui_name(a), ui_name(b), edges[a][b]) for a, b in zip(cycle, cycle[1:])]
        pairs = sorted({tuple(sorted((a, b))) for a in group for b in edges.get(a, {}) if b in members and a in edges.get(b, {})})
        out.append("include loop between %d ui folders: %s\n  e.g. %s\n  two-way pairs (%d): %s" % (
            len(group), ", ".join(ui_name(g) for g in group), "\n       ".join(steps), len(pairs),
            ", ".join("%s <-> %s" % (ui_name(a), ui_name(b)) for a, b in pairs) or "none"))
    return out


def shortest_cycle(start, edges, members):
    parent, queue = {start: None}, deque([start])
    while queue:
        v = queue.popleft()
        for w in sorted(edges.get(v, {})):
            if w not in members:
                continue
            if w == start:
                path = [v]
                while parent[path[-1]] is not None:
                    path.append(parent[path[-1]])
                return list(reversed(path)) + [start]
            if w not in parent:
                parent[w] = v
                queue.append(w)
    return [start]


SELF_TEST_README = """
## Folders

| folder | what it holds | may use |
|---|---|---|
| `proto/` | schemas | protobuf |
| `low/` | the bottom | Qt |
| `mid/` | the middle | `low`, Qt |
| `top/` | the top | everything |
| `ui/` | widgets | `mid`, `low` |
| `tests/` | tests | |
| `tests/mid/` | mid's tests | `mid`, `low`, `tests/support` |
| `tests/support/` | helpers | everything |

| tier | folders |
|---|---|
| shell | `ui/` |
| features | `ui/main/` |
| features | `ui/room/`, `ui/chat/` |
| widgets | `ui/widgets/` |

## Next
"""

# (file, include line, expected verdict); a verdict is "ok" or the message's end after "which".
SELF_TEST_CASES = [
    ("mid/A.cpp", '#include "low/L.h"', "ok"),
    ("mid/A.cpp", '#include "mid/B.h"', "ok"),
    ("mid/A.cpp", '#include "B.h"', "ok"),  # next to it
    ("mid/A.cpp", "#include <QString>", "ok"),  # outside the tree
    ("low/L.cpp", '#include "mid/B.h"', "low may not use"),
    ("low/L.cpp", '  #  include <mid/B.h>', "low may not use"),
    ("low/L.cpp", '#include "../mid/B.h"', "low may not use"),
    ("mid/A.cpp", '#include "top/T.h"', "mid may not use"),
    ("mid/A.cpp", '// #include "top/T.h"', "ok"),
    ("top/T.cpp", '#include "ui/W.h"', "ok"),
    ("tests/mid/ATest.cpp", '#include "support/Help.h"', "ok"),
    ("tests/mid/ATest.cpp", '#include "top/T.h"', "tests/mid may not use"),
    ("tests/support/Help.h", '#include "top/T.h"', "ok"),
    ("low/L.cpp", '#include "Thing.pb.h"', "low may not use"),  # generated from proto/Thing.proto
    ("ui/main/M.cpp", '#include "ui/room/R.h"', "ok"),
    ("ui/main/M.cpp", '#include "ui/W.h"', "ui/main may not use (ui/ is in a row above: shell)"),
    ("ui/room/R.cpp", '#include "ui/chat/C.h"', "ui/room may not use (ui/chat is in the same row: features)"),
    ("ui/room/sub/S.cpp", '#include "ui/widgets/Wd.h"', "ok"),
    ("ui/widgets/Wd.cpp", '#include "ui/room/sub/S.h"', "ui/widgets may not use (ui/room is in a row above: features)"),
]

SELF_TEST_FILES = ["tests/mid/Keep.h", "low/L.h", "mid/B.h", "top/T.h", "ui/W.h", "tests/support/Help.h", "proto/Thing.proto",
                   "ui/main/M.h", "ui/room/R.h", "ui/room/sub/S.h", "ui/chat/C.h", "ui/widgets/Wd.h"]


def self_test():
    failures = []
    for includer, line, expected in SELF_TEST_CASES:
        tree = Tree({includer: include_lines(line)}, SELF_TEST_FILES + [includer])
        found = check_layers(SELF_TEST_README, tree) + check_ui_tiers(SELF_TEST_README, tree)[0]
        got = "ok" if not found else " ".join(found)
        if (expected == "ok" and found) or (expected != "ok" and not (len(found) == 1 and found[0].endswith(expected))):
            failures.append("%s with %r: expected %s, got %s" % (includer, line, expected, got))
    # A file no row covers, and a row whose folder is gone.
    tree = Tree({"odd/X.cpp": []}, SELF_TEST_FILES + ["odd/X.cpp"])
    found = check_layers(SELF_TEST_README, tree)
    if found != ["odd/X.cpp: no row of the README's folder tables covers this file"]:
        failures.append("uncovered file: got %s" % found)
    tree = Tree({}, [f for f in SELF_TEST_FILES if not f.startswith("top/")])
    if check_layers(SELF_TEST_README, tree) != ["README.md: the folder table names top/, which does not exist"]:
        failures.append("missing folder not reported")
    # A loop main -> room -> chat -> main is reported with its path and the two-way pair.
    sources = {"ui/main/M.cpp": ['#include "ui/room/R.h"'], "ui/room/R.cpp": ['#include "ui/chat/C.h"'],
               "ui/chat/C.cpp": ['#include "ui/main/M.h"', '#include "ui/room/R.h"']}
    tree = Tree({p: include_lines("\n".join(l)) for p, l in sources.items()}, SELF_TEST_FILES + list(sources))
    found = check_ui_tiers(SELF_TEST_README, tree)[1]
    if len(found) != 1 or not found[0].startswith("include loop between 3 ui folders: ui/chat, ui/main, ui/room") \
            or "ui/chat -> ui/room (ui/chat/C.cpp:2)" not in found[0] or "ui/chat <-> ui/room" not in found[0] \
            or "two-way pairs (1)" not in found[0]:
        failures.append("loop: got %s" % found)
    sources = {"ui/main/M.cpp": ['#include "ui/room/R.h"'], "ui/room/R.cpp": ['#include "ui/chat/C.h"']}
    tree = Tree({p: include_lines("\n".join(l)) for p, l in sources.items()}, SELF_TEST_FILES + list(sources))
    if check_ui_tiers(SELF_TEST_README, tree)[1]:
        failures.append("a chain without a loop was reported as one")
    # The tables are read strictly: a may-use naming no row is an error, not a silent pass.
    try:
        read_layer_table(SELF_TEST_README.replace("`low`, Qt", "`lo`, Qt"))
        failures.append("a may-use naming no row was accepted")
    except ReadmeError:
        pass
    for f in failures:
        print("self-test: " + f)
    print("self-test: %d cases, %d failed" % (len(SELF_TEST_CASES) + 5, len(failures)))
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 3 or argv[2] not in ("layers", "ui-tiers"):
        print(__doc__.strip())
        return 2
    root = argv[1]
    with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    tree = Tree.scan(root)
    try:
        if argv[2] == "layers":
            found, cycles = check_layers(readme, tree), []
        else:
            found, cycles = check_ui_tiers(readme, tree)
    except ReadmeError as e:
        print(e)
        return 1
    for line in found + cycles:
        print(line)
    print("%s: %d source files, %d forbidden includes, %d include loops" % (
        argv[2], len(tree.sources), len(found), len(cycles)))
    return 1 if found or cycles else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""The game's includes run one way: a folder includes only itself and what lies below it.

Usage: check_includes.py [SRC_DIR] [--graph]

Prints every #include of SRC_DIR (default: the src/ beside this tools/ folder) that reaches a library
its own may not use, as file:line, and exits 1 when there is one. --graph also prints the include
arrows between folders (a folder is a directory of files; an arrow is "some file here includes some
file there") and between libraries, with the upward ones and the circles counted.
"""
import os
import posixpath
import re
import sys

# The libraries bottom to top, by the folder that holds them, and what each may include besides
# itself. The run has two floors: its screens stand on its field. The run and the menu are siblings,
# and the modules stand on common alone.
ALLOWED = {
    "content": set(),
    "common": {"content"},
    "run/field": {"common", "content"},
    "run/screens": {"run/field", "common", "content"},
    "menu": {"common", "content"},
    "modules": {"common", "content"},
    "app": {"run/screens", "run/field", "menu", "modules", "common", "content"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def library_of(path):
    """The library a src-relative path belongs to, or None outside the game (engine, third party)."""
    for lib in sorted(ALLOWED, key=len, reverse=True):
        if path == lib or path.startswith(lib + "/"):
            return lib
    return None


def includes(src):
    """(file, line number, including path, included path) for every quoted include under src."""
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp", ".hpp", ".c", ".inl")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, text in enumerate(f, 1):
                    m = INCLUDE.match(text)
                    if m:
                        yield full, number, rel, m.group(1)


def circles(arrows):
    """The groups of two or more rooms that include each other in a loop (strongly connected)."""
    edges = {}
    for a, b in arrows:
        edges.setdefault(a, set()).add(b)
        edges.setdefault(b, set())
    index, low, stack, on, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in sorted(edges[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


def main(argv):
    graph = "--graph" in argv
    args = [a for a in argv if a != "--graph"]
    src = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    src = os.path.normpath(src)
    if not os.path.isdir(src):
        print(f"check_includes: no source folder {src}", file=sys.stderr)
        return 2

    offences = 0
    folder_arrows = {}      # (from folder, to folder) -> upward?
    library_arrows = {}
    for full, number, rel, target in includes(src):
        here = library_of(rel)
        target = posixpath.normpath(target)
        there = library_of(target)
        if here is None or there is None:
            continue
        upward = there != here and there not in ALLOWED[here]
        if upward:
            offences += 1
            print(f"{full}:{number}: {here} may not include {there}: #include \"{target}\"")
        rooms = (os.path.dirname(rel), os.path.dirname(target))
        if rooms[0] != rooms[1]:
            folder_arrows[rooms] = folder_arrows.get(rooms, False) or upward
        if here != there:
            library_arrows[(here, there)] = upward

    if graph:
        for title, arrows in (("folders", folder_arrows), ("libraries", library_arrows)):
            up = sum(1 for u in arrows.values() if u)
            loops = circles(arrows)
            print(f"{title}: {len(arrows)} arrows, {up} upward, {len(loops)} circle(s)")
            for (a, b), u in sorted(arrows.items()):
                print(f"  {a} -> {b}{'   UPWARD' if u else ''}")
            for loop in loops:
                print(f"  circle: {', '.join(loop)}")
    if offences:
        print(f"check_includes: {offences} include(s) run upward", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""The tree's shape: lines per folder, and which folders' files include
which (the project's own headers only). With --files, every file's own
includes as well.

    python3 tools/tree_stats.py [--files] [SOURCE_DIR]

Folders are the parts the layering speaks of: screen, menu, textbox, each
folder of platform/ and of tests/ (tests/e2e by layer). Only files that
git tracks count."""

import os
import re
import subprocess
import sys
from collections import Counter, defaultdict

SOURCES = (".cpp", ".h", ".s", ".asm", ".cmake", ".txt", ".sh", ".py")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder(path):
    parts = path.split("/")
    depth = {"platform": 2, "tests": 2, "bench": 1, "tools": 1}.get(parts[0], 1)
    if parts[:2] == ["tests", "e2e"] and len(parts) > 3:
        depth = 3
    if len(parts) <= depth:
        return "/".join(parts[:-1]) or "."
    return "/".join(parts[:depth])


def main():
    args = sys.argv[1:]
    show_files = "--files" in args
    args = [a for a in args if a != "--files"]
    root = args[0] if args else "."
    tracked = subprocess.run(["git", "-C", root, "ls-files"], capture_output=True, text=True,
                             check=True).stdout.split()
    files = [f for f in tracked if f.endswith(SOURCES) or os.path.basename(f) == "CMakeLists.txt"]

    lines = Counter()
    edges = Counter()
    includes = defaultdict(list)
    for path in files:
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read().splitlines()
        lines[folder(path)] += len(text)
        if not path.endswith((".cpp", ".h")):
            continue
        for line in text:
            m = INCLUDE.match(line)
            if not m:
                continue
            target = os.path.normpath(os.path.join(os.path.dirname(path), m.group(1)))
            if target not in tracked:
                continue
            includes[path].append(target)
            if folder(target) != folder(path):
                edges[(folder(path), folder(target))] += 1

    print("lines per folder")
    for name in sorted(lines):
        print(f"  {lines[name]:6}  {name}")
    print(f"  {sum(lines.values()):6}  total")
    print("\nincludes across folders (files including -> folder included: count)")
    for (src, dst), n in sorted(edges.items()):
        print(f"  {src} -> {dst}: {n}")
    if show_files:
        print("\nincludes per file")
        for path in sorted(includes):
            print(f"  {path}: {' '.join(includes[path])}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the project's includes against its layers.

Every quoted include in the program's code names its layer ("search/…",
"experiment/…"), each layer includes only the layers below it, and no headers
include each other in a circle. Tests and benchmarks may include anything.
Usage: include_layers.py SOURCE_FOLDER
"""
import pathlib
import re
import sys

# Each layer and the layers its files may include, itself included.
ALLOWED = {
    "translation": {"translation"},
    "search": {"search"},
    "experiment": {"translation", "search", "experiment"},
    "layout": {"translation", "search", "layout"},
    "lesson": {"translation", "search", "experiment", "layout", "lesson"},
    "window": {"translation", "search", "experiment", "layout", "lesson", "window"},
    "tools/statistik": {"translation", "search", "experiment", "tools/statistik"},
    "app": {"translation", "search", "experiment", "layout", "lesson", "window", "app"},
    "web": {"translation", "search", "experiment", "layout", "lesson", "web"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    for layer in sorted(ALLOWED, key=len, reverse=True):
        if path.startswith(layer + "/"):
            return layer
    return None


def main(root):
    root = pathlib.Path(root)
    problems = []
    graph = {}
    for layer in ALLOWED:
        for file in sorted((root / layer).glob("*.[ch]*")):
            name = file.relative_to(root).as_posix()
            includes = INCLUDE.findall(file.read_text(encoding="utf-8"))
            graph[name] = [i for i in includes if (root / i).exists()]
            for included in includes:
                target = layer_of(included)
                if target is None:
                    problems.append(f"{name}: „{included}“ nennt keine Schicht")
                elif target not in ALLOWED[layer]:
                    problems.append(f"{name}: {layer} darf „{included}“ nicht einbinden")

    # Depth-first search for a header that reaches itself again.
    state = {}

    def visit(name, trail):
        if state.get(name) == "done":
            return
        if state.get(name) == "open":
            circle = trail[trail.index(name):] + [name]
            problems.append("Kreis: " + " → ".join(circle))
            return
        state[name] = "open"
        for included in graph.get(name, []):
            visit(included, trail + [name])
        state[name] = "done"

    for name in graph:
        visit(name, [])

    for problem in problems:
        print(problem)
    print(f"{len(graph)} Dateien in {len(ALLOWED)} Schichten geprüft, "
          f"{len(problems)} Verstöße")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the build scripts of the page share: its list of files, and the order
in which its modules run, worked out from their imports."""

import re
from pathlib import Path

IMPORT_LINE = re.compile(r"^import \{[^}]*\} from '\./([a-z_]+\.js)';$", re.MULTILINE)

REPOSITORY = Path(__file__).resolve().parent.parent


def listed_files(list_path):
    """The page's files as web/page_files.txt names them, in its order."""
    lines = Path(list_path).read_text(encoding="utf-8").splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def source_of(entry, page_folder):
    """Where a listed file comes from: a name is one of the page's folder, a path
    one from the repository's root."""
    return REPOSITORY / entry if "/" in entry else Path(page_folder) / entry


def served_name(entry):
    """The name a listed file has in the served page."""
    return Path(entry).name


def module_order(page_folder, entry="main.js"):
    """The modules that entry imports, each after those it imports itself, and
    entry last."""
    order = []

    def visit(name, trail):
        if name in order:
            return
        if name in trail:
            raise SystemExit(f"page_files: the modules import each other in a circle at {name}")
        text = (Path(page_folder) / name).read_text(encoding="utf-8")
        for imported in IMPORT_LINE.findall(text):
            visit(imported, trail + [name])
        order.append(name)

    visit(entry, [])
    return order

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page one HTML file that works from file://: the style, the core
with its WebAssembly and the page's modules inline, the icon and the font as
data addresses, and a Content-Security-Policy that allows exactly these inline
parts."""

import argparse
import base64
import hashlib
import re
from pathlib import Path

from page_files import IMPORT_LINE, module_order

# Inline, the page's modules share one module scope: their imports of each other
# and the word export go.
EXPORT_WORD = re.compile(r"^export ", re.MULTILINE)


# What would be left of a module's imports and exports that the two above do not
# take: the single file would fail only in the browser.
LEFT_OVER = re.compile(r"^\s*(import\b|export\s+(default\b|\{|\*))", re.MULTILINE)


def bundled(page_folder):
    parts = []
    for module in module_order(page_folder):
        text = (Path(page_folder) / module).read_text(encoding="utf-8")
        text = EXPORT_WORD.sub("", IMPORT_LINE.sub("", text))
        if LEFT_OVER.search(text):
            raise SystemExit(f"make_single_file: {module} imports or exports in a way it cannot "
                             "inline; use import {…} from './name.js'; and export function/class/const")
        parts.append(text)
    return "\n".join(parts)


def source_hash(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def replace_once(page, old, new):
    if page.count(old) != 1:
        raise SystemExit(f"make_single_file: the page has not exactly one {old!r}")
    return page.replace(old, new)


def main():
    parser = argparse.ArgumentParser()
    for option in ("--page", "--core", "--icon", "--font", "--output"):
        parser.add_argument(option, required=True)
    arguments = parser.parse_args()
    page_folder = Path(arguments.page)

    font = base64.b64encode(Path(arguments.font).read_bytes()).decode("ascii")
    style = replace_once((page_folder / "farbsuche.css").read_text(encoding="utf-8"),
                         'url("farbsuche-narrow.woff2")', f'url("data:font/woff2;base64,{font}")')
    core = Path(arguments.core).read_text(encoding="utf-8")
    modules = bundled(page_folder)
    icon = base64.b64encode(Path(arguments.icon).read_bytes()).decode("ascii")
    # The core first asks for its inline WebAssembly as a data address.
    policy = ("default-src 'none'; "
              f"script-src {source_hash(core)} {source_hash(modules)} 'wasm-unsafe-eval'; "
              f"style-src {source_hash(style)}; img-src data:; connect-src data:; font-src data:; "
              "base-uri 'none'; form-action 'none'")

    page = (page_folder / "index.html").read_text(encoding="utf-8")
    page = re.sub(r'(http-equiv="Content-Security-Policy" content=")[^"]*"',
                  lambda match: match.group(1) + policy + '"', page)
    page = replace_once(page, '<link rel="manifest" href="manifest.webmanifest">\n', "")
    page = re.sub(r'<link rel="preload"[^>]*>\n', "", page)
    page = replace_once(page, "<!-- @MODULE_PRELOADS@ -->\n", "")
    page = replace_once(page, 'href="farbsuche.svg"', f'href="data:image/svg+xml;base64,{icon}"')
    page = replace_once(page, '<link rel="stylesheet" href="farbsuche.css">',
                        f"<style>{style}</style>")
    page = replace_once(page, '<script src="farbsuche-core.js" defer></script>',
                        f"<script>{core}</script>")
    page = replace_once(page, '<script type="module" src="main.js"></script>',
                        f'<script type="module">{modules}</script>')
    output = Path(arguments.output)
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()

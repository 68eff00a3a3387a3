#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the served page's index and service worker from the one list of the
page's files: the index preloads the modules main.js imports, and the service
worker keeps every file, in a cache named after their contents, so that an
installed page takes up a new build at its next start."""

import argparse
import hashlib
import json
from pathlib import Path

from page_files import listed_files, module_order, served_name, source_of

PRELOADS = "<!-- @MODULE_PRELOADS@ -->\n"
FILES = "@PAGE_FILES@"
HASH = "@PAGE_FILES_HASH@"


def replace_once(text, old, new, name):
    if text.count(old) != 1:
        raise SystemExit(f"stamp_page: {name} has not exactly one {old.strip()}")
    return text.replace(old, new)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--list", required=True)
    parser.add_argument("--page", required=True, help="the folder of the page's sources")
    parser.add_argument("--output", required=True, help="the folder of the served page")
    parser.add_argument("built", nargs="+", help="files the build makes beside the page's own")
    arguments = parser.parse_args()
    page, output = Path(arguments.page), Path(arguments.output)

    own = listed_files(arguments.list)
    modules = [name for name in module_order(page) if name != "main.js"]
    preloads = "".join(f'<link rel="modulepreload" href="{name}">\n' for name in modules)
    index = (page / "index.html").read_text(encoding="utf-8")
    (output / "index.html").write_text(replace_once(index, PRELOADS, preloads, "index.html"),
                                       encoding="utf-8")

    digest = hashlib.sha256()
    sources = [source_of(entry, page) for entry in own] + [Path(name) for name in arguments.built]
    for file in sorted(sources):
        digest.update(file.read_bytes())
    cached = ["./"] + [served_name(entry) for entry in own + arguments.built]
    worker = (page / "service_worker.js").read_text(encoding="utf-8")
    worker = replace_once(worker, FILES, json.dumps(cached, indent=2), "service_worker.js")
    worker = replace_once(worker, HASH, digest.hexdigest()[:16], "service_worker.js")
    (output / "service_worker.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()

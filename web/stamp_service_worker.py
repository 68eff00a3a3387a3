#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the service worker with a cache name made from the page's files, so
that a page installed for offline use takes up a new build at its next start
instead of keeping the old files for ever."""

import argparse
import hashlib
from pathlib import Path

PLACEHOLDER = "@PAGE_FILES_HASH@"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("files", nargs="+")
    arguments = parser.parse_args()

    digest = hashlib.sha256()
    for file in sorted(arguments.files):
        digest.update(Path(file).read_bytes())
    template = Path(arguments.template).read_text(encoding="utf-8")
    if template.count(PLACEHOLDER) != 1:
        raise SystemExit(f"stamp_service_worker: the template has not exactly one {PLACEHOLDER}")
    Path(arguments.output).write_text(
        template.replace(PLACEHOLDER, digest.hexdigest()[:16]), encoding="utf-8")


if __name__ == "__main__":
    main()

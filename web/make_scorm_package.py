# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the SCORM 1.2 package a teacher uploads to a learning platform such as
Moodle: the single page as its launch file, its manifest, and the schema files
the manifest names. Every entry carries the same date, so the same inputs give
the same bytes."""

import argparse
import zipfile
from pathlib import Path

ENTRY_DATE = (2026, 1, 1, 0, 0, 0)


def add(archive, name, data):
    entry = zipfile.ZipInfo(name, date_time=ENTRY_DATE)
    entry.compress_type = zipfile.ZIP_DEFLATED
    entry.external_attr = 0o644 << 16
    archive.writestr(entry, data, compresslevel=9)


def main():
    parser = argparse.ArgumentParser()
    for option in ("--page", "--manifest", "--schemas", "--output"):
        parser.add_argument(option, required=True)
    arguments = parser.parse_args()
    output = Path(arguments.output)
    written = output.with_suffix(".part")
    with zipfile.ZipFile(written, "w") as archive:
        add(archive, "imsmanifest.xml", Path(arguments.manifest).read_bytes())
        add(archive, "index.html", Path(arguments.page).read_bytes())
        for schema in sorted(Path(arguments.schemas).glob("*.xsd")):
            add(archive, schema.name, schema.read_bytes())
    written.replace(output)


if __name__ == "__main__":
    main()

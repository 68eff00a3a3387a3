#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the built page as a school's web server should: text and WebAssembly
compressed with gzip for browsers that accept it, the files that name the others
(the page itself, its service worker, its manifest) revalidated on every visit,
and the rest kept for a year: a new build reaches a browser through the service
worker, whose cache is named after the files' contents and which fetches them
past the browser's cache.
Prints the address it serves on first; port 0 takes a free one.
Usage: serve_page.py FOLDER [PORT] [ADDRESS]"""

import functools
import gzip
import sys
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

ALWAYS_REVALIDATED = {"", "index.html", "service_worker.js", "manifest.webmanifest"}
COMPRESSED = {".html", ".js", ".css", ".wasm", ".svg", ".webmanifest"}
A_YEAR = 365 * 24 * 60 * 60


class PageHandler(SimpleHTTPRequestHandler):
    extensions_map = {
        **SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".wasm": "application/wasm",
        ".woff2": "font/woff2",
        ".webmanifest": "application/manifest+json",
    }

    def name(self):
        return self.path.split("?", 1)[0].split("#", 1)[0].lstrip("/")

    def end_headers(self):
        revalidated = self.name() in ALWAYS_REVALIDATED
        self.send_header("Cache-Control",
                         "no-cache" if revalidated else f"public, max-age={A_YEAR}")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def do_GET(self):
        file = Path(self.translate_path(self.path))
        if file.is_dir():
            file = file / "index.html"
        accepts_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepts_gzip and file.suffix in COMPRESSED and file.is_file()):
            super().do_GET()
            return
        body = gzip.compress(file.read_bytes(), compresslevel=9)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(file)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    address = sys.argv[3] if len(sys.argv) > 3 else "127.0.0.1"
    handler = functools.partial(PageHandler, directory=folder)
    with ThreadingHTTPServer((address, port), handler) as server:
        print(f"http://{address}:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()

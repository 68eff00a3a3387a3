#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Lighthouse (12.2.3, the last release for Node.js 18) in Debian's chromium on
# the page as scripts/serve serves it, with the mobile and the desktop preset;
# prints each category's score and the first paints.
# Usage: bench/lighthouse.sh   (from the source folder, after the web build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
(cd "$here/lighthouse" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=warn >/dev/null)
scratch=$(mktemp -d)
python3 "$here/../web/serve_page.py" "$here/../build/web/web/split" 0 >"$scratch/address" 2>/dev/null &
server=$!
trap 'kill $server; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do [ -s "$scratch/address" ] && break; sleep 0.1; done
address=$(head -1 "$scratch/address")
for preset in mobile desktop; do
    flags=()
    [ "$preset" = desktop ] && flags=(--preset=desktop)
    CHROME_PATH=/usr/bin/chromium "$here/lighthouse/node_modules/.bin/lighthouse" \
        "${address}?startwert=4711" "${flags[@]}" --quiet --output=json \
        --output-path="$scratch/$preset.json" --chrome-flags="--headless=new --no-sandbox"
    node -e '
        const report = require(process.argv[1]);
        const scores = Object.values(report.categories)
            .map((category) => `${category.title} ${Math.round(category.score * 100)}`);
        const audit = (name) => report.audits[name].displayValue;
        console.log(`${process.argv[2]}: ${scores.join(", ")}; erste Farbe ${audit("first-contentful-paint")}, ` +
            `größter Inhalt ${audit("largest-contentful-paint")}, Verschiebung ${audit("cumulative-layout-shift")}`);
    ' "$scratch/$preset.json" "$preset"
done

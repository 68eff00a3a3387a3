// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's figures, measured in Debian's chromium on this machine:
//   - Maße vergleichen with RUNS searches per measure in the page's workers,
//     one per core, against farbsuche-statistik on every core, in the same run;
//   - the transfer size of the served page and of the single file, gzipped;
//   - the time from navigation to the first painted grid (median of 15 loads);
//   - the time from "Abbrechen" to the page saying so, a million searches per
//     measure under way.
// Usage: node bench/web_figures.mjs [RUNS]   (after scripts/test or the builds
// of the presets default and web; RUNS defaults to 100000)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const { chromium } = createRequire(path.join(root, 'tests/web/package.json'))('@playwright/test');
const split = path.join(root, 'build/web/web/split');
const single = path.join(root, 'build/web/web/single/farbsuche.html');
const statistik = path.join(root, 'build/default/tools/statistik/farbsuche-statistik');
const runs = Number(process.argv[2] ?? 100_000);

// What a first visit loads (the service worker fetches the same files once more):
// the modules are those the index preloads.
const preloaded = [...readFileSync(path.join(split, 'index.html'), 'utf8')
  .matchAll(/<link rel="modulepreload" href="([a-z_]+\.js)">/g)].map((match) => match[1]);
const firstVisit = ['index.html', 'farbsuche.css', 'farbsuche-core.js', 'farbsuche-core.wasm',
  'main.js', ...preloaded, 'manifest.webmanifest', 'farbsuche.svg',
  'farbsuche-narrow.woff2', 'service_worker.js'];

function gzipped(file) {
  return gzipSync(readFileSync(file), { level: 9 }).length;
}

function serve() {
  const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://x').pathname.replace(/\/$/, '/index.html');
    try {
      const body = readFileSync(path.join(split, path.normalize(name)));
      const type = name.endsWith('.wasm') ? 'application/wasm'
        : name.endsWith('.js') ? 'text/javascript' : name.endsWith('.css') ? 'text/css'
          : name.endsWith('.svg') ? 'image/svg+xml'
            : name.endsWith('.woff2') ? 'font/woff2' : 'text/html';
      response.writeHead(200, { 'Content-Type': type }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const server = await serve();
const url = `http://127.0.0.1:${server.address().port}/`;
const asRoot = process.getuid() === 0;
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: [...(asRoot ? ['--no-sandbox'] : []), '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});

const paints = [];
for (let i = 0; i < 15; i++) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(`${url}?startwert=4711`);
  await page.locator('html[data-ready="true"]').waitFor();
  paints.push(await page.evaluate(() => new Promise((resolve) => {
    const read = () => {
      const [mark] = performance.getEntriesByName('farbsuche-grid-painted');
      if (mark) resolve(mark.startTime);
      else requestAnimationFrame(read);
    };
    read();
  })));
  await context.close();
}

const page = await browser.newPage();
await page.goto(`${url}?startwert=4711`);
await page.locator('html[data-ready="true"]').waitFor();
await page.getByRole('button', { name: 'Maße vergleichen' }).click();
await page.getByLabel('Suchen je Maß').fill(String(runs));
await page.getByRole('dialog').getByLabel('Startwert').fill('7');
// Timed in the page, from the press to the shown table.
const webSeconds = await page.evaluate(() => new Promise((resolve) => {
  const table = document.getElementById('comparison-table');
  const started = performance.now();
  new MutationObserver(() => {
    if (!table.hidden) resolve((performance.now() - started) / 1000);
  }).observe(table, { attributes: true });
  document.getElementById('comparison-start').click();
}));
// The shown table's cells, row by row, as text with two spaces between cells.
const webRows = await page.locator('#comparison-table tr').evaluateAll(
  (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent).join('  ')));

await page.getByLabel('Suchen je Maß').fill('1000000');
await page.getByRole('button', { name: 'Vergleichen', exact: true }).click();
await page.locator('#comparison-count').filter({ hasText: /^[1-9]/ }).waitFor();
const cancelMilliseconds = await page.evaluate(() => new Promise((resolve) => {
  const line = document.getElementById('comparison-settings-line');
  const started = performance.now();
  new MutationObserver(() => {
    if (line.textContent === 'Abgebrochen.') resolve(performance.now() - started);
  }).observe(line, { childList: true, characterData: true, subtree: true });
  document.getElementById('comparison-cancel').click();
}));
await browser.close();
server.close();

const nativeStarted = performance.now();
const printed = execFileSync(statistik, ['--runs', String(runs), '--seed', '7'],
  { encoding: 'utf8' });
const nativeSeconds = (performance.now() - nativeStarted) / 1000;
// The printed table's rows the same way: columns stand two or more spaces apart,
// the worst mark goes with the measure it marks.
const printedRows = printed.split('\n\n')[1].trimEnd().split('\n')
  .filter((line) => !/^[¹²] /.test(line))
  .map((line) => {
    const cells = line.trim().split(/\s{2,}/);
    return (cells.length > 7 ? [`${cells[0]} ${cells[7]}`, ...cells.slice(1, 7)] : cells).join('  ');
  });

const served = firstVisit.reduce((sum, file) => sum + gzipped(path.join(split, file)), 0);
const cores = (await import('node:os')).cpus().length;
console.log(`Maße vergleichen, ${runs} Suchen je Maß auf ${cores} Kernen: Seite ` +
  `${webSeconds.toFixed(2)} s, farbsuche-statistik ${nativeSeconds.toFixed(2)} s, ` +
  `Verhältnis ${(webSeconds / nativeSeconds).toFixed(2)}; Tabellen gleich: ` +
  `${JSON.stringify(webRows) === JSON.stringify(printedRows)}`);
console.log(`Übertragung gzip: Seite ${(served / 1024).toFixed(1)} KiB (${firstVisit.length} Dateien), ` +
  `eine Datei ${(gzipped(single) / 1024).toFixed(1)} KiB`);
console.log(`Abbrechen bis „Abgebrochen.“: ${cancelMilliseconds.toFixed(1)} ms`);
console.log(`Erstes gemaltes Raster nach der Navigation: Median ${median(paints).toFixed(0)} ms ` +
  `(${paints.map((p) => p.toFixed(0)).join(', ')})`);

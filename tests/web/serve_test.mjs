// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// scripts/serve's server, as a browser meets it: compressed text and
// WebAssembly, and caching that still lets a new build through.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

const split = path.join(process.env.FARBSUCHE_WEB_BUILD, 'split');
const server = new URL('../../web/serve_page.py', import.meta.url).pathname;
let child;
let address;

before(async () => {
  child = spawn('python3', [server, split, '0'], { stdio: ['ignore', 'pipe', 'ignore'] });
  const [line] = await once(child.stdout, 'data');
  address = line.toString().trim();
});

after(() => child.kill());

async function get(name, acceptGzip = true) {
  const response = await fetch(address + name,
    { headers: acceptGzip ? { 'Accept-Encoding': 'gzip' } : { 'Accept-Encoding': 'identity' } });
  return response;
}

test('text and WebAssembly come compressed and whole', async () => {
  for (const name of ['main.js', 'farbsuche.css', 'farbsuche-core.wasm', 'index.html']) {
    const response = await get(name);
    assert.equal(response.status, 200, name);
    assert.equal(response.headers.get('content-encoding'), 'gzip', name);
    // fetch unpacks it: the bytes are the file's, as the build wrote it.
    const body = Buffer.from(await response.arrayBuffer());
    assert.deepEqual(body, readFileSync(path.join(split, name)), name);
  }
  assert.equal((await get('farbsuche-core.wasm')).headers.get('content-type'), 'application/wasm');
});

test('the page and its service worker are asked for anew, the rest kept a year', async () => {
  for (const name of ['', 'index.html', 'service_worker.js', 'manifest.webmanifest'])
    assert.equal((await get(name)).headers.get('cache-control'), 'no-cache', name || '/');
  for (const name of ['main.js', 'farbsuche-core.wasm', 'farbsuche-narrow.woff2'])
    assert.equal((await get(name)).headers.get('cache-control'), 'public, max-age=31536000', name);
  // A browser that takes no gzip gets the plain file.
  const plain = await get('main.js', false);
  assert.equal(plain.headers.get('content-encoding'), null);
});

test('the service worker fetches past the browser cache', () => {
  const worker = readFileSync(path.join(split, 'service_worker.js'), 'utf8');
  assert.match(worker, /cache: 'reload'/);
});

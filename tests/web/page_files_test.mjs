// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the served page keeps for offline use, under Node.js: the service worker
// keeps every file the page has, and a changed file gives a new cache, so that
// an installed page takes up a new build.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

const split = path.join(process.env.FARBSUCHE_WEB_BUILD, 'split');
const web = new URL('../../web/', import.meta.url).pathname;

// The cache name and the files of a service worker the build wrote.
function kept(workerFile) {
  const text = readFileSync(workerFile, 'utf8');
  const files = JSON.parse(text.match(/const pageFiles = (\[[^\]]*\]);/)[1]);
  return { cacheName: text.match(/const cacheName = '([^']+)';/)[1], files };
}

// Paths name third-party files from the repository's root; names, the page's own.
test('the list names every file of the page but the two the build writes anew', () => {
  const listed = readFileSync(path.join(web, 'page_files.txt'), 'utf8').split('\n')
    .filter((line) => line && !line.startsWith('#') && !line.includes('/'));
  const sources = readdirSync(path.join(web, 'page'))
    .filter((name) => !['service_worker.js', 'core_types.js'].includes(name));
  assert.deepEqual([...listed].sort(), sources.sort());
});

// All but the learning platform's package, which only a teacher fetches, once.
test('the service worker keeps every file of the served page', () => {
  const served = readdirSync(split)
    .filter((name) => !['service_worker.js', 'farbsuche-scorm.zip'].includes(name));
  const { files } = kept(path.join(split, 'service_worker.js'));
  assert.deepEqual([...files].sort(), ['./', ...served].sort());
  assert.ok(files.includes('comparison_worker.js'));
  assert.ok(files.includes('fflate.js'));
});

test('the index preloads every module that main.js imports', () => {
  const index = readFileSync(path.join(split, 'index.html'), 'utf8');
  const preloaded = [...index.matchAll(/<link rel="modulepreload" href="([a-z_]+\.js)">/g)]
    .map((match) => match[1]);
  const main = readFileSync(path.join(web, 'page', 'main.js'), 'utf8');
  for (const [, module] of main.matchAll(/from '\.\/([a-z_]+\.js)';/g))
    assert.ok(preloaded.includes(module), module);
});

test('a changed file, the page\'s own or a built one, gives the cache a new name', () => {
  const page = mkdtempSync(path.join(tmpdir(), 'farbsuche-quellen-'));
  cpSync(path.join(web, 'page'), page, { recursive: true });
  const built = mkdtempSync(path.join(tmpdir(), 'farbsuche-gebaut-'));
  const core = path.join(built, 'farbsuche-core.wasm');
  cpSync(path.join(split, 'farbsuche-core.wasm'), core);
  const stamp = () => {
    const output = mkdtempSync(path.join(tmpdir(), 'farbsuche-seite-'));
    execFileSync('python3', ['-B', path.join(web, 'stamp_page.py'), '--list',
      path.join(web, 'page_files.txt'), '--page', page, '--output', output, core]);
    return kept(path.join(output, 'service_worker.js')).cacheName;
  };
  const first = stamp();
  assert.equal(stamp(), first);
  writeFileSync(path.join(page, 'stepper.js'), '// geändert\n', { flag: 'a' });
  const second = stamp();
  assert.notEqual(second, first);
  writeFileSync(core, 'x', { flag: 'a' });
  assert.notEqual(stamp(), second);
});

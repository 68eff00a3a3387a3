// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests share: the built page served from a local port, the
// page opened on a start value, and the native build's answers.
import { test as base, expect } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export { expect };

// The build's web folder (split/ and single/) and the native build's programs.
export const webBuild = process.env.FARBSUCHE_WEB_BUILD;
export const nativeBuild = process.env.FARBSUCHE_NATIVE_BUILD;
export const singleFileUrl = pathToFileURL(path.join(webBuild, 'single', 'farbsuche.html')).href;

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
  '.woff2': 'font/woff2',
  '.zip': 'application/zip',
};

// Serves a folder, split/ as scripts/serve does, on a free port of 127.0.0.1.
export function serve(folder) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(folder)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'text/plain' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

// What the native build prints for the same presses: the target, then for the
// start and each press "generation|parent".
export function nativeReplay(startValue, actions) {
  const program = path.join(nativeBuild, 'tests', 'lesson_replay');
  const lines = execFileSync(program, [startValue, ...actions], { encoding: 'utf8' })
    .trimEnd().split('\n');
  return { target: lines[0], shown: lines.slice(1) };
}

export const test = base.extend({
  // The served page; close() ends the server, as a network that goes away.
  site: async ({}, use) => {
    const server = await serve(path.join(webBuild, 'split'));
    const close = () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(() => resolve());
    });
    await use({ url: `http://127.0.0.1:${server.address().port}/`, close });
    if (server.listening) await close();
  },

  // Opens the served page at an address relative to it and waits for the search.
  // Whatever the page reports as an error (a script's, a refusal by its
  // Content-Security-Policy) fails the test.
  open: async ({ page, site }, use) => {
    const errors = [];
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    page.on('pageerror', (error) => errors.push(error.message));
    await use(async (address = '') => {
      await page.goto(site.url + address);
      await page.locator('html[data-ready="true"]').waitFor();
    });
    expect(errors).toEqual([]);
  },
});

// The client area's controls by the names of the designed layout.
export function control(page, name) {
  return page.locator(`[data-name="${name}"]`);
}

export async function chooseMeasure(page, option) {
  await control(page, option).locator('input').check();
}

// Whether the image that locator finds has decoded: a broken address still
// makes an <img>, but one without a picture.
export async function decodedWidth(locator) {
  return locator.evaluate(async (image) => {
    await image.decode().catch(() => {});
    return image.naturalWidth;
  });
}

// Opens the tools where a narrow window folds them behind one button, or
// folds them again when open is false.
export async function openTools(page, open = true) {
  const toggle = page.getByRole('button', { name: 'Werkzeuge' });
  if (await toggle.isVisible() && await toggle.getAttribute('aria-expanded') === String(!open))
    await toggle.click();
}

export async function press(page) {
  await control(page, 'Command3').click();
}

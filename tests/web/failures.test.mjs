// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page says when a part of it fails: the core that does not load, and
// the comparison's worker that throws. It says so in German, in its notice and
// to a screen reader, and keeps what still works.
import { control, expect, press, test } from './fixtures.mjs';

// A service worker would answer from its cache, past the blocked files.
test.use({ serviceWorkers: 'block' });

test('a core that does not load leaves a German notice, not a blank page', async ({ page, site }) => {
  await page.route('**/farbsuche-core.wasm', (route) => route.abort());
  await page.goto(`${site.url}?startwert=4711`);
  await page.locator('html[data-ready="failed"]').waitFor();
  const notice = page.getByRole('alert');
  await expect(notice).toHaveText(/^Farbsuche konnte nicht geladen werden\. Bitte die Seite neu laden/);
  await expect(page.locator('#announcer')).toHaveText(await notice.textContent());
  await expect(page.getByRole('navigation', { name: 'Werkzeuge' })).toBeHidden();
});

test('a core script that is missing says the same', async ({ page, site }) => {
  await page.route('**/farbsuche-core.js', (route) => route.fulfill({ status: 404 }));
  await page.goto(`${site.url}?startwert=4711`);
  await page.locator('html[data-ready="failed"]').waitFor();
  await expect(page.getByRole('alert')).toContainText('Farbsuche konnte nicht geladen werden.');
});

test('a failing comparison worker is reported and the lesson goes on', async ({ page, site }) => {
  await page.route('**/comparison_worker.js', (route) => route.fulfill({
    contentType: 'text/javascript',
    body: "self.onmessage = () => { throw new Error('kaputt'); };",
  }));
  await page.goto(`${site.url}?startwert=4711`);
  await page.locator('html[data-ready="true"]').waitFor();
  await page.getByRole('button', { name: 'Maße vergleichen' }).click();
  const dialog = page.getByRole('dialog', { name: 'Maße vergleichen' });
  await dialog.getByRole('button', { name: 'Vergleichen' }).click();
  const message = 'Maße vergleichen ist gescheitert. Die Suche im Raster geht weiter; ein neuer '
    + 'Versuch mit „Vergleichen“ ist möglich.';
  await expect(page.locator('#comparison-settings-line')).toHaveText(message);
  await expect(page.locator('#notice')).toHaveText(message);
  await expect(page.locator('#announcer')).toHaveText(message);
  await expect(dialog.getByRole('button', { name: 'Vergleichen' })).toBeEnabled();
  await expect(dialog.getByRole('button', { name: 'Abbrechen' })).toBeDisabled();
  await dialog.getByRole('button', { name: 'Schließen' }).click();
  await press(page);
  await expect(control(page, 'Label7')).toHaveText('2');
});

test('a worker whose core does not load is reported too', async ({ page, site }) => {
  await page.goto(`${site.url}?startwert=4711`);
  await page.locator('html[data-ready="true"]').waitFor();
  // The page has its core; the worker, which loads its own, gets none.
  await page.route('**/farbsuche-core.wasm', (route) => route.abort());
  await page.getByRole('button', { name: 'Maße vergleichen' }).click();
  const dialog = page.getByRole('dialog', { name: 'Maße vergleichen' });
  await dialog.getByRole('button', { name: 'Vergleichen' }).click();
  await expect(page.locator('#notice')).toHaveText(/^Maße vergleichen ist gescheitert\./);
  await dialog.getByRole('button', { name: 'Schließen' }).click();
  await press(page);
  await expect(control(page, 'Label7')).toHaveText('2');
});

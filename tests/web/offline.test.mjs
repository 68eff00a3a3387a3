// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page without a network: the single file from file://, and the served page
// reloaded from its service worker once the server is gone.
import { control, expect, press, singleFileUrl, test } from './fixtures.mjs';

test('the single file works from file://, the comparison on the page\'s thread',
  async ({ page }) => {
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    const problems = [];
    page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
    await page.goto(`${singleFileUrl}?startwert=4711`);
    await page.locator('html[data-ready="true"]').waitFor();
    await expect(control(page, 'Label3')).toHaveText(' 61 /  94 /  123');
    await press(page);
    await expect(control(page, 'Label7')).toHaveText('2');

    await page.getByRole('button', { name: 'Maße vergleichen' }).click();
    const dialog = page.getByRole('dialog', { name: 'Maße vergleichen' });
    await dialog.getByLabel('Suchen je Maß').fill('100');
    await dialog.getByRole('button', { name: 'Vergleichen' }).click();
    await expect(page.locator('#comparison-table')).toContainText('← schlechteste');
    await expect(page.getByRole('img', { name: 'Farbsuche: gefundene Farben je Generation' }))
      .toBeVisible();

    // Everything came with the file: nothing else was asked for.
    expect(requests.filter((url) => !url.startsWith(singleFileUrl.split('?')[0]) &&
      !url.startsWith('data:'))).toEqual([]);
    expect(problems).toEqual([]);
  });

test('the served page starts again from its service worker without a network',
  async ({ page, site }) => {
    await page.goto(`${site.url}?startwert=4711`);
    await page.locator('html[data-ready="true"]').waitFor();
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    // The worker controls the page once it has claimed it.
    await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null))
      .toBe(true);
    await site.close();
    await page.goto(`${site.url}?startwert=2103`);
    await page.locator('html[data-ready="true"]').waitFor();
    await expect(control(page, 'Label3')).toHaveText(' 204 /  198 /  195');
    await press(page);
    await expect(control(page, 'Label7')).toHaveText('2');
    await expect(page.getByRole('link', { name: /./ })).toHaveCount(0);
  });

test('Chromium finds the served page installable as an app', async ({ playwright, site }, testInfo) => {
  // Only a profile of its own, not a private window, can install apps.
  const context = await playwright.chromium.launchPersistentContext(
    testInfo.outputPath('profile'), testInfo.project.use.launchOptions);
  const page = await context.newPage();
  await page.goto(`${site.url}?startwert=4711`);
  await page.locator('html[data-ready="true"]').waitFor();
  await page.evaluate(() => navigator.serviceWorker.ready);
  const session = await context.newCDPSession(page);
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  expect(installabilityErrors).toEqual([]);
  const { url, errors } = await session.send('Page.getAppManifest');
  expect(url).toBe(`${site.url}manifest.webmanifest`);
  expect(errors).toEqual([]);
  await context.close();
});

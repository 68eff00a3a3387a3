// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in the pupil's language: the address's ?sprache= first, then the
// browser's languages, else German; the words written out here from the
// English catalogue.
import { control, expect, openTools, test } from './fixtures.mjs';

const english = ['Find the worst STRATEGY!', 'Next generation', 'Background RGB',
  'Parent colour RGB', 'Generation:', 'New colour', 'Compare measures', 'Start value 4711'];

async function expectEnglish(page) {
  await expect(page.locator('html')).toHaveAttribute('lang', 'en');
  await expect(page.locator('html')).toHaveAttribute('dir', 'ltr');
  await openTools(page);
  for (const text of english) await expect(page.getByText(text, { exact: true }).first()).toBeVisible();
  await expect(page.getByRole('button', { name: 'Tools' }).or(page.getByRole('navigation', { name: 'Tools' })))
    .not.toHaveCount(0);
  await page.getByRole('button', { name: 'Compare measures' }).click();
  const dialog = page.getByRole('dialog', { name: 'Compare measures' });
  await expect(dialog.getByLabel('Searches per measure:')).toBeVisible();
  await expect(dialog.getByRole('button', { name: 'Close' })).toBeVisible();
}

test('?sprache=en shows the lesson and its tools in English', async ({ page, open }) => {
  await open('?startwert=4711&sprache=en');
  await expectEnglish(page);
});

for (const [locale, lang, caption] of [['en-GB', 'en', 'Next generation'],
  ['fr-FR', 'de', 'Nächste Generation'], ['de-DE', 'de', 'Nächste Generation']]) {
  test(`a browser set to ${locale} gets ${lang}`, async ({ browser, site }) => {
    const context = await browser.newContext({ locale });
    const page = await context.newPage();
    await page.goto(`${site.url}?startwert=4711`);
    await page.locator('html[data-ready="true"]').waitFor();
    await expect(page.locator('html')).toHaveAttribute('lang', lang);
    await expect(control(page, 'Command3')).toHaveText(caption);
    if (lang === 'en') await expectEnglish(page);
    await context.close();
  });
}

test('the choice in the address wins over the browser', async ({ browser, site }) => {
  const context = await browser.newContext({ locale: 'en-US' });
  const page = await context.newPage();
  await page.goto(`${site.url}?startwert=4711&sprache=de`);
  await page.locator('html[data-ready="true"]').waitFor();
  await expect(page.locator('html')).toHaveAttribute('lang', 'de');
  await expect(control(page, 'Command3')).toHaveText('Nächste Generation');
  await context.close();
});

// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Addresses with a start value that is none: a German line on the page, a search
// from the clock, and the text never treated as markup.
import { control, expect, test } from './fixtures.mjs';

const hostile = [
  { given: 'abc', quoted: '„abc“' },
  { given: '-1', quoted: '„-1“' },
  { given: '18446744073709551616', quoted: '„18446744073709551616“' }, // one above the largest
  { given: '4711.5', quoted: '„4711.5“' },
  { given: '%204711', quoted: '„ 4711“' },
  { given: '', quoted: '„“' },
  { given: '9'.repeat(5000), quoted: `„${'9'.repeat(40)}…“` },
  { given: '%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E', quoted: '„<img src=x onerror=alert(1)>“' },
  { given: '%3Cscript%3Ealert(1)%3C%2Fscript%3E', quoted: '„<script>alert(1)</script>“' },
  { given: '%22%3E%3Csvg%20onload%3Dalert(1)%3E', quoted: '„"><svg onload=alert(1)>“' },
  { given: '%E2%80%AE4711', quoted: '„\u202e4711“' },
  { given: 'java%0Ascript:alert(1)', quoted: '„java\nscript:alert(1)“' },
];

for (const { given, quoted } of hostile) {
  test(`?startwert=${given.slice(0, 40)}`, async ({ page, open }) => {
    const dialogs = [];
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.message());
      dialog.dismiss();
    });
    await open(`?startwert=${given}`);
    const notice = page.locator('#notice');
    await expect(notice).toBeVisible();
    const text = await notice.textContent();
    expect(text.startsWith(`${quoted} ist kein Startwert. Ein Startwert ist eine ganze Zahl von 0 bis 9007199254740991. ` +
      'Die Suche beginnt mit Startwert ')).toBe(true);
    // A screen reader hears it too, not only the new generation.
    await expect(page.locator('#announcer')).toHaveText(text);
    // The search runs on the clock's start value, which the address now names.
    const clockValue = text.match(/Startwert (\d+)\.$/)[1];
    await expect(page).toHaveURL(new RegExp(`\\?startwert=${clockValue}$`));
    await expect(control(page, 'Label7')).toHaveText('1');
    // Nothing of the address became markup.
    await expect(notice.locator('*')).toHaveCount(0);
    await expect(page.locator('img, script:not([src]), iframe, svg')).toHaveCount(0);
    expect(dialogs).toEqual([]);
  });
}

test('the first of two start values counts, as for any web address', async ({ page, open }) => {
  await open('?startwert=4711&startwert=abc');
  await expect(page.locator('#notice')).toBeHidden();
  await expect(control(page, 'Label3')).toHaveText(' 61 /  94 /  123');
});

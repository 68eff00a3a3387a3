// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page on a machine without a narrow font, as an iPad, a Chromebook or a
// Windows PC is: its own face sets the client area, and no caption overflows.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import config from './playwright.config.mjs';
import { control, expect, singleFileUrl, test } from './fixtures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
test.use({
  launchOptions: {
    ...config.use.launchOptions,
    env: { ...process.env, FONTCONFIG_FILE: path.join(here, 'no_narrow_fonts.conf') },
  },
});

// How wide a text is in a font family, on the page.
function widthIn(page, family, text) {
  return page.evaluate(([fontFamily, content]) => {
    const probe = Object.assign(document.createElement('span'), { textContent: content });
    Object.assign(probe.style, { fontFamily, fontSize: '20px', position: 'absolute' });
    document.body.append(probe);
    const width = probe.getBoundingClientRect().width;
    probe.remove();
    return width;
  }, [family, text]);
}

// Each control whose text does not fit its box: reaching past it, wrapped onto
// a line the box has no room for, or, in an option, squeezing its circle.
function overflowing(page) {
  return page.locator('#form1 > :not([hidden])').evaluateAll((controls) => controls
    .filter((control) => {
      const box = control.getBoundingClientRect();
      const text = document.createRange();
      text.selectNodeContents(control);
      const inked = text.getBoundingClientRect();
      const outside = inked.width > 0 && (inked.left < box.left - 0.5
        || inked.right > box.right + 0.5 || inked.top < box.top - 0.5
        || inked.bottom > box.bottom + 0.5);
      const circle = [...control.querySelectorAll('input')].some((input) => {
        const { width, height } = input.getBoundingClientRect();
        return width < height - 0.5;
      });
      return outside || circle;
    })
    .map((control) => control.dataset.name));
}

for (const [face, address] of [['searching', '?startwert=4711'], ['found', '?startwert=611']]) {
  test(`no caption overflows on the ${face} face without a narrow font`, async ({ page, open }) => {
    await open(address);
    await page.evaluate(() => document.fonts.ready);
    // The machine's own narrow face is gone: asked for, another, wider one comes.
    expect(await widthIn(page, '"Liberation Sans Narrow", sans-serif', 'Mittelfarbe RGB'))
      .toBeGreaterThan(1.1 * await widthIn(page, '"Farbsuche Narrow"', 'Mittelfarbe RGB'));
    expect(await control(page, 'Label1').evaluate(
      (label) => document.fonts.check(`16px ${getComputedStyle(label).fontFamily}`))).toBe(true);
    expect(await overflowing(page)).toEqual([]);
  });
}

test('the single file brings the same face along', async ({ page }) => {
  await page.goto(`${singleFileUrl}?startwert=4711`);
  await expect(control(page, 'Command3')).toBeFocused();
  await page.evaluate(() => document.fonts.ready);
  expect(await page.evaluate(() => [...document.fonts].map((font) => font.status)))
    .toEqual(['loaded']);
  expect(await overflowing(page)).toEqual([]);
});

// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed client area in CSS pixels: every control's box is its designed
// place in twips, 15 to a pixel, times the factor at which the area fits the
// browser. The places are written out here from the design, not read from the
// page's layout table.
import { chooseMeasure, control, expect, openTools, press, test } from './fixtures.mjs';

const clientArea = { width: 8292, height: 5964 };
const designed = {
  Option3: [5640, 4080, 2292, 372],
  Option2: [2880, 4080, 2052, 372],
  Option1: [480, 4080, 2052, 372],
  Command3: [2400, 4920, 3972, 612],
  Command2: [6360, 4920, 1932, 492],
  Command1: [480, 4920, 1932, 492],
  'Picture1(3)': [6360, 600, 972, 852],
  'Picture1(2)': [5160, 600, 972, 852],
  'Picture1(1)': [3960, 600, 972, 852],
  'Picture1(0)': [5160, 1680, 972, 852],
  'Picture1(4)': [3960, 1680, 972, 852],
  'Picture1(5)': [6360, 1680, 972, 852],
  'Picture1(6)': [3960, 2760, 972, 852],
  'Picture1(7)': [5160, 2760, 972, 852],
  'Picture1(8)': [6360, 2760, 972, 852],
  Label5: [4200, 2760, 3252, 852],
  Label7: [2280, 3240, 612, 492],
  Label6: [600, 3240, 1572, 372],
  Label4: [600, 2160, 2292, 492],
  Label1: [600, 1680, 2292, 492],
  Label3: [600, 840, 2292, 492],
  Label2: [600, 360, 2292, 372],
};
const foundFaceOnly = ['Label5', 'Command1', 'Command2'];
const lastGridRow = ['Command3', 'Picture1(6)', 'Picture1(7)', 'Picture1(8)'];

// Within Chromium's layout unit, 1/64 pixel.
const near = (actual, expected) => expect(Math.abs(actual - expected)).toBeLessThanOrEqual(1 / 64);

async function expectPlaces(page, names) {
  const stage = await page.locator('#stage').evaluate((e) => [e.clientWidth, e.clientHeight]);
  const factor = Math.min(stage[0] / (clientArea.width / 15), stage[1] / (clientArea.height / 15));
  // The page places the area again when the stage's size changes, before the
  // next frame; wait for that frame.
  await expect.poll(async () => (await page.locator('#form1').boundingBox()).width)
    .toBeCloseTo((clientArea.width / 15) * factor, 1);
  const area = await page.locator('#form1').boundingBox();
  near(area.width, (clientArea.width / 15) * factor);
  near(area.height, (clientArea.height / 15) * factor);
  const fontSize = await page.locator('#form1').evaluate((e) => getComputedStyle(e).fontSize);
  near(parseFloat(fontSize), 13.8 * (96 / 72) * factor);
  for (const name of names) {
    const [left, top, width, height] = designed[name].map((twips) => (twips / 15) * factor);
    const box = await control(page, name).boundingBox();
    near(box.x - area.x, left);
    near(box.y - area.y, top);
    near(box.width, width);
    near(box.height, height);
  }
}

const viewports = [
  { width: 1280, height: 800 }, // a classroom projector
  { width: 1920, height: 1080 },
  { width: 1024, height: 768 }, // an iPad on its side
  { width: 768, height: 1024 }, // and upright
  { width: 1366, height: 768 }, // a Chromebook
  { width: 600, height: 500 },
];

for (const viewport of viewports) {
  test(`the searching face at ${viewport.width} × ${viewport.height}`, async ({ page, open }) => {
    await page.setViewportSize(viewport);
    await open('?startwert=4711');
    await expectPlaces(page, Object.keys(designed).filter((name) => !foundFaceOnly.includes(name)));
  });
}

test('the found face, and again after the browser is resized', async ({ page, open }) => {
  await open('?startwert=4711');
  while (await control(page, 'Command3').isVisible()) await press(page);
  const shown = Object.keys(designed).filter((name) => !lastGridRow.includes(name));
  await expectPlaces(page, shown);
  await page.setViewportSize({ width: 900, height: 1200 });
  await expectPlaces(page, shown);
});

test('every value box shows its whole border, the caption above it included', async ({ page, open }) => {
  await page.setViewportSize({ width: 1920, height: 1080 });
  await open('?startwert=4711');
  for (const name of ['Label3', 'Label4', 'Label7']) {
    const onTop = await control(page, name).evaluate((box) => {
      const r = box.getBoundingClientRect();
      return document.elementFromPoint(r.left + r.width / 2, r.top + 0.5) === box;
    });
    expect(onTop, name).toBe(true);
  }
});

// The lesson as a screen of width × height device pixels shows it at a browser
// zoom: the CSS pixels shrink by the zoom, the device pixels stay. Returns the
// client area's and a caption's size in device pixels.
async function lessonAtZoom(browser, site, [width, height], zoom) {
  const context = await browser.newContext({
    viewport: { width: Math.round(width / zoom), height: Math.round(height / zoom) },
    deviceScaleFactor: zoom,
    locale: 'de-DE',
  });
  const page = await context.newPage();
  await page.goto(`${site.url}?startwert=4711`);
  await page.locator('html[data-ready="true"]').waitFor();
  const box = await page.locator('#form1').boundingBox();
  const text = await control(page, 'Label2').evaluate((label) => parseFloat(getComputedStyle(label).fontSize));
  const statusLine = (await page.locator('#status-line').boundingBox()).height;
  await context.close();
  return { width: box.width * zoom, height: box.height * zoom, text: text * zoom,
    statusLine: statusLine * zoom };
}

for (const screen of [[1280, 800], [1920, 1080], [1366, 768]]) {
  test(`zoomed to 200 % on ${screen.join(' x ')}, the lesson and its text grow`,
    async ({ browser, site }) => {
      const normal = await lessonAtZoom(browser, site, screen, 1);
      const zoomed = await lessonAtZoom(browser, site, screen, 2);
      // The status line keeps room for its longest note, which takes more
      // lines as its words grow: the lesson gives up at most that room, and
      // less than a twentieth of its size and of its captions' size.
      const givenUp = normal.height - zoomed.height;
      expect(givenUp).toBeLessThanOrEqual(Math.max(0, zoomed.statusLine - normal.statusLine));
      expect(givenUp).toBeLessThan(normal.height / 20);
      expect(zoomed.text).toBeGreaterThan(normal.text * 0.95);
    });
}

test('at 320 CSS pixels the tools fold into one button and all stays reachable', async ({ page, open }) => {
  await page.setViewportSize({ width: 320, height: 256 }); // 1280 x 1024 at 400 %
  await open('?startwert=4711');
  const overflow = await page.evaluate(() => {
    const root = document.documentElement;
    return [root.scrollWidth - root.clientWidth, root.scrollHeight - root.clientHeight];
  });
  expect(overflow).toEqual([0, 0]);
  // The client area keeps its designed proportions, 8292 x 5964 twips.
  const area = await page.locator('#form1').boundingBox();
  expect(area.width / area.height).toBeCloseTo(8292 / 5964, 2);
  await expect(page.getByRole('button', { name: 'Verlauf' })).toBeHidden();
  const tools = page.getByRole('button', { name: 'Werkzeuge' });
  await expect(tools).toHaveAttribute('aria-expanded', 'false');
  await tools.click();
  await expect(tools).toHaveAttribute('aria-expanded', 'true');
  const history = page.getByRole('button', { name: 'Verlauf' });
  await history.scrollIntoViewIfNeeded();
  await expect(history).toBeInViewport();
  await history.click();
  await expect(page.getByRole('dialog', { name: 'Verlauf' })).toBeVisible();
  await expect(tools).toHaveAttribute('aria-expanded', 'false');
});

// The scores a pupil switches on show at once, not under the unfolded tools.
test('on an upright iPad the tools fold away once the scores are switched on', async ({ page, open }) => {
  await page.setViewportSize({ width: 820, height: 1180 });
  await open('?startwert=4711');
  await press(page);
  await openTools(page);
  await page.getByLabel('Bewertungen zeigen').check();
  await expect(page.getByRole('button', { name: 'Werkzeuge' })).toHaveAttribute('aria-expanded', 'false');
  for (const k of [1, 2, 3]) {
    const score = control(page, `Picture1(${k})`).locator('.score');
    const onTop = await score.evaluate((element) => {
      const r = element.getBoundingClientRect();
      return element.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
    });
    expect(onTop, `Picture1(${k})`).toBe(true);
  }
});

test('nothing shifts while the page builds its tools and its lesson', async ({ page, open }) => {
  await page.setViewportSize({ width: 1350, height: 940 }); // a laptop, as Lighthouse's desktop
  await page.addInitScript(() => {
    window.shifts = [];
    new PerformanceObserver((entries) => window.shifts.push(...entries.getEntries()))
      .observe({ type: 'layout-shift', buffered: true });
  });
  await open('?startwert=4711');
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  expect(await page.evaluate(() => window.shifts.map((shift) => shift.value))).toEqual([]);
});

// Stacked on an upright phone; as designed, and so small, on one lying down.
for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
  test(`on a phone of ${viewport.width} x ${viewport.height} every option and button takes a touch 24 pixels high`, async ({ page, open }) => {
  await page.setViewportSize(viewport);
  for (const [address, names] of [
    ['?startwert=4711', ['Option1', 'Option2', 'Option3', 'Command3']],
    ['?startwert=611', ['Command1', 'Command2']], // found at once
  ]) {
    await open(address);
    for (const name of names) {
      // The points 12 pixels above and below the middle reach the control.
      const reached = await control(page, name).evaluate((target) => {
        const box = target.getBoundingClientRect();
        const middle = box.top + box.height / 2;
        return [middle - 11.5, middle + 11.5].every((y) => {
          const hit = document.elementFromPoint(box.left + box.width / 2, y);
          return hit === target || target.contains(hit);
        });
      });
      expect(reached, name).toBe(true);
    }
  }
  });
}

// The boxes of the controls a face shows, in CSS pixels.
async function shownBoxes(page) {
  return page.locator('#form1 > *').evaluateAll((elements) => elements
    .filter((element) => element.checkVisibility())
    .map((element) => {
      const { left, top, right, bottom } = element.getBoundingClientRect();
      return { name: element.dataset.name, left, top, right, bottom };
    }));
}

test('on an upright phone the lesson is stacked, fills the height and nothing overlaps', async ({ page, open }) => {
  await page.setViewportSize({ width: 390, height: 844 });
  for (const address of ['?startwert=4711', '?startwert=611']) {
    await open(address);
    const stage = await page.locator('#stage').boundingBox();
    const area = await page.locator('#form1').boundingBox();
    expect(area.height).toBeGreaterThan(0.9 * stage.height);
    expect(area.width).toBeLessThanOrEqual(stage.width);
    const boxes = await shownBoxes(page);
    // Top to bottom: the grid, the values, the options, the button.
    const top = (name) => boxes.find((box) => box.name === name).top;
    expect(top('Picture1(5)')).toBeLessThan(top('Label2'));
    expect(top('Label7')).toBeLessThan(top('Option1'));
    expect(top('Option3')).toBeLessThan(top(address.endsWith('611') ? 'Command1' : 'Command3'));
    // Value boxes reach a pixel into the captions above them, as designed.
    for (const a of boxes) {
      for (const b of boxes.filter((other) => other !== a)) {
        const overlap = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        const apart = a.right <= b.left || b.right <= a.left || overlap <= 1;
        expect(apart, `${a.name} and ${b.name}`).toBe(true);
      }
    }
  }
});

// Classic scrollbars (Windows, many projectors) would show a scrollbar for a
// single pixel too much; the page must fit its window exactly, scores shown.
for (const [width, height] of [[1280, 800], [1920, 1080], [768, 1024], [390, 844], [820, 1180],
  [1180, 820], [1366, 768], [1024, 768]]) {
  test(`nothing scrolls at ${width} x ${height}`, async ({ page, open }) => {
    await page.setViewportSize({ width, height });
    await open('?startwert=4711');
    await openTools(page);
    await page.getByLabel('Bewertungen zeigen').check();
    await press(page);
    const overflow = await page.evaluate(() => {
      const root = document.documentElement;
      return [root.scrollHeight - root.clientHeight, root.scrollWidth - root.clientWidth];
    });
    expect(overflow).toEqual([0, 0]);
    // The task stands whole above the lesson, clear of the button that
    // unfolds the tools, as a window's title bar shows it.
    const task = page.getByRole('heading', { level: 1, name: 'Suche die schlechteste STRATEGIE !' });
    await expect(task).toBeInViewport({ ratio: 1 });
    const [text, toggle, area] = await page.evaluate(() => {
      const range = document.createRange();
      range.selectNodeContents(document.getElementById('task'));
      const box = (r) => r && { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
      const toggleButton = document.getElementById('tools-toggle');
      return [box(range.getBoundingClientRect()),
        toggleButton.checkVisibility() ? box(toggleButton.getBoundingClientRect()) : null,
        box(document.getElementById('form1').getBoundingClientRect())];
    });
    if (toggle) expect(text.right <= toggle.left || text.top >= toggle.bottom).toBe(true);
    expect(text.bottom).toBeLessThanOrEqual(area.top);
  });
}

// The scores and their note appear beside a lesson that stays where it was:
// with the longest note, a switched measure under which nothing can win, too.
for (const [width, height] of [[1366, 768], [667, 375], [390, 844], [1180, 820]]) {
  test(`at ${width} x ${height} the lesson stays put when the scores appear`, async ({ page, open }) => {
    await page.setViewportSize({ width, height });
    await open('?startwert=103'); // nothing comes near 55 / 63 / 198 from mid-grey
    await chooseMeasure(page, 'Option3');
    await press(page);
    const places = () => Promise.all(['#form1', '#Command3'].map(
      async (selector) => page.locator(selector).boundingBox()));
    const before = await places();
    await openTools(page);
    await page.getByLabel('Bewertungen zeigen').check();
    await openTools(page, false);
    await expect(page.locator('#rule-note')).toHaveText(
      'Keine Bewertung liegt unter 100.000: die Mittelfarbe bleibt.');
    expect(await places()).toEqual(before);
    await chooseMeasure(page, 'Option1');
    await expect(page.locator('#rule-note')).toHaveText('Bewertet mit Min: dr * dg * db – das '
      + 'gewählte Maß gilt ab der nächsten Generation. Keine Bewertung liegt unter 100.000: die '
      + 'Mittelfarbe bleibt.');
    expect(await places()).toEqual(before);
  });
}

// A plot wider than a phone scrolls, and the dialog says so; wider screens fit it.
for (const [width, height, note] of [[390, 844, true], [1366, 768, false]]) {
  test(`at ${width} x ${height} Verlauf says whether its plot scrolls`, async ({ page, open }) => {
    await page.setViewportSize({ width, height });
    await open('?startwert=4711');
    await openTools(page);
    await page.getByRole('button', { name: 'Verlauf' }).click();
    const dialog = page.getByRole('dialog', { name: 'Verlauf' });
    const shown = dialog.getByText('Die Grafik ist breiter als der Bildschirm');
    if (note) await expect(shown).toBeVisible();
    else await expect(shown).toBeHidden();
    const plot = dialog.locator('#history-plot');
    const scrolls = await plot.evaluate((area) => area.scrollWidth > area.clientWidth);
    expect(scrolls).toBe(note);
  });
}

// Before its first result, Maße vergleichen has no plot to scroll.
test('at 390 x 844 Maße vergleichen says its plot scrolls once there is one', async ({ page, open }) => {
  await page.setViewportSize({ width: 390, height: 844 });
  await open('?startwert=4711');
  await openTools(page);
  await page.getByRole('button', { name: 'Maße vergleichen' }).click();
  const dialog = page.getByRole('dialog', { name: 'Maße vergleichen' });
  const shown = dialog.getByText('Die Grafik ist breiter als der Bildschirm');
  await expect(shown).toBeHidden();
  await dialog.getByLabel('Suchen je Maß').fill('20');
  await dialog.getByRole('button', { name: 'Vergleichen' }).click();
  await expect(dialog.locator('#comparison-plot img')).toBeVisible();
  await expect(shown).toBeVisible();
});

// The ring a focused control wears reaches as far as its widest shadow or its
// outline; no word of the label around the control lies within that reach,
// in the toolbar or in any dialog.
test('the focus ring never covers the words beside a control', async ({ page, open }) => {
  await open('?startwert=4711');
  await page.keyboard.press('Tab'); // the keyboard shows the ring, as for a person
  for (const dialog of [null, 'start-value-dialog', 'history-dialog', 'comparison-dialog']) {
    if (dialog) await page.evaluate((id) => document.getElementById(id).showModal(), dialog);
    const covered = await page.evaluate((id) => {
      const scope = id ? document.getElementById(id) : document.getElementById('tools');
      const found = [];
      for (const label of scope.querySelectorAll('label')) {
        const field = label.querySelector('input, select, textarea');
        if (!field || !field.checkVisibility()) continue;
        field.focus();
        const style = getComputedStyle(field);
        const spreads = [...style.boxShadow.matchAll(/(-?[\d.]+)px/g)].map((m) => Number(m[1]));
        const reach = Math.max(...spreads,
          parseFloat(style.outlineWidth) + parseFloat(style.outlineOffset));
        const box = field.getBoundingClientRect();
        const words = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
        for (let text = words.nextNode(); text; text = words.nextNode()) {
          if (field.contains(text) || !text.textContent.trim()) continue;
          const range = document.createRange();
          range.selectNodeContents(text);
          for (const rect of range.getClientRects()) {
            if (rect.right > box.left - reach && rect.left < box.right + reach
              && rect.bottom > box.top - reach && rect.top < box.bottom + reach)
              found.push(`${label.textContent.trim().slice(0, 30)}: ${reach} px`);
          }
        }
      }
      return found;
    }, dialog);
    expect(covered, dialog ?? 'toolbar').toEqual([]);
    if (dialog) await page.evaluate((id) => document.getElementById(id).close(), dialog);
  }
});

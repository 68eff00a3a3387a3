// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Maße vergleichen in the page: the same figures and files as farbsuche-statistik
// for the same settings, and a run that "Abbrechen" ends.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { decodedWidth, expect, nativeBuild, test } from './fixtures.mjs';

// What farbsuche-statistik prints and writes for the settings.
function statistik(runs, maxGenerations, startValue) {
  const folder = mkdtempSync(path.join(tmpdir(), 'farbsuche-web-'));
  const csv = path.join(folder, 'suchen.csv');
  const germanCsv = path.join(folder, 'suchen-deutsch.csv');
  const svg = path.join(folder, 'grafik.svg');
  const program = path.join(nativeBuild, 'tools', 'statistik', 'farbsuche-statistik');
  const settings = ['--runs', String(runs), '--max-generations', String(maxGenerations),
    '--seed', startValue];
  const printed = execFileSync(program, [...settings, '--csv', csv, '--svg', svg],
    { encoding: 'utf8' });
  execFileSync(program, [...settings, '--csv', germanCsv, '--csv-deutsch']);
  const header = `Startwert ${startValue} (wiederholbar mit --seed ${startValue})\n\n`;
  expect(printed.startsWith(header)).toBe(true);
  return {
    table: printed.slice(header.length),
    csv: readFileSync(csv, 'utf8'),
    germanCsv: readFileSync(germanCsv, 'utf8'),
    svg: readFileSync(svg, 'utf8'),
  };
}

async function fillSettings(page, runs, maxGenerations, startValue) {
  const dialog = page.getByRole('dialog', { name: 'Maße vergleichen' });
  await dialog.getByLabel('Suchen je Maß').fill(String(runs));
  await dialog.getByLabel('Höchstzahl der Generationen je Suche').fill(String(maxGenerations));
  await dialog.getByLabel('Startwert').fill(startValue);
  return dialog;
}

// The text table farbsuche-statistik prints, as the page's rows of cells and
// notes: columns stand two or more spaces apart, the worst mark goes with the
// measure it marks.
function cellsOf(table) {
  const lines = table.trimEnd().split('\n');
  const notes = lines.filter((line) => /^[¹²] /.test(line));
  const rows = lines.filter((line) => !notes.includes(line)).map((line) => {
    const cells = line.trim().split(/\s{2,}/);
    return cells.length > 7 ? [`${cells[0]} ${cells[7]}`, ...cells.slice(1, 7)] : cells;
  });
  return { rows, notes };
}

async function shownCells(page) {
  const table = page.locator('#comparison-table');
  return {
    rows: await table.locator('tr').evaluateAll(
      (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent))),
    notes: await table.locator('p').allTextContents(),
  };
}

// The page as on a device with that many cores; window.workersStarted counts
// the workers it starts.
async function onCores(page, cores) {
  await page.addInitScript((count) => {
    Object.defineProperty(navigator, 'hardwareConcurrency', { get: () => count });
    const PageWorker = window.Worker;
    window.workersStarted = 0;
    window.Worker = class extends PageWorker {
      constructor(...settings) {
        super(...settings);
        window.workersStarted += 1;
      }
    };
  }, cores);
}

async function saved(page, buttonName) {
  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: buttonName }).click();
  const file = await download;
  const chunks = await (await file.createReadStream()).toArray();
  return { name: file.suggestedFilename(), text: Buffer.concat(chunks).toString('utf8') };
}

test('the figures and files equal farbsuche-statistik\'s, byte for byte', async ({ page, open }) => {
  const expected = statistik(300, 200, '7');
  // Four cores: four workers share the searches, and the result is the same.
  await onCores(page, 4);
  await open('?startwert=4711');
  await page.getByRole('button', { name: 'Maße vergleichen' }).click();
  const dialog = await fillSettings(page, 300, 200, '7');
  // Enter in a field starts, as „Vergleichen“ does.
  await dialog.getByLabel('Startwert').press('Enter');
  await expect(page.locator('#comparison-table')).toBeVisible({ timeout: 30_000 });
  expect(await shownCells(page)).toEqual(cellsOf(expected.table));
  await expect(page.locator('#comparison-count')).toHaveText('900 von 900 Suchen, 100 %');
  expect(await page.evaluate(() => window.workersStarted)).toBe(4);
  await expect(page.locator('#comparison-table')).toBeFocused();
  expect(await decodedWidth(page.locator('#comparison-plot img'))).toBeGreaterThan(0);
  await expect(page.locator('#announcer')).toHaveText(
    /^Fertig mit \d+ Suchen je Maß, höchstens \d+ Generationen je Suche, Startwert 7\. Am schlechtesten schneidet Min: dr \* dg \* db ab\.$/);
  await expect(page.getByRole('img', { name: 'Farbsuche: gefundene Farben je Generation' }))
    .toBeVisible();

  const searches = await saved(page, 'Jede Suche als CSV');
  expect(searches.name).toBe('farbsuche-vergleich-7-suchen.csv');
  expect(searches.text).toBe(expected.germanCsv);
  const summary = await saved(page, 'Zusammenfassung als CSV');
  expect(summary.text.split('\r\n')[0]).toMatch(/^\uFEFFMaß;Suchen;Gefunden;/);
  // On a phone each measure's figures stand one under the other, all in view.
  await page.setViewportSize({ width: 390, height: 844 });
  const table = page.locator('#comparison-table');
  expect(await table.evaluate((area) => area.scrollWidth <= area.clientWidth)).toBe(true);
  await expect(table.locator('td').first()).toBeVisible();
  await page.setViewportSize({ width: 1280, height: 800 });
  expect(summary.text.trimEnd().split('\n')).toHaveLength(4);
  await dialog.getByLabel('CSV für').selectOption('Programme');
  expect((await saved(page, 'Jede Suche als CSV')).text).toBe(expected.csv);
  expect((await saved(page, 'Zusammenfassung als CSV')).text.split('\n')[0])
    .toMatch(/^messung,suchen,gefunden,/);
  const plot = await saved(page, 'Grafik als SVG');
  expect(plot.name).toBe('farbsuche-vergleich-7.svg');
  expect(plot.text).toBe(expected.svg);
});

test('"Abbrechen" ends the run: no further progress, the settings free again',
  async ({ page, open }) => {
    await open('?startwert=4711');
    await page.getByRole('button', { name: 'Maße vergleichen' }).click();
    const dialog = await fillSettings(page, 1_000_000, 1000, '7');
    await dialog.getByRole('button', { name: 'Vergleichen' }).click();
    const count = page.locator('#comparison-count');
    await expect(count).toHaveText(/^[1-9][0-9.]* von 3\.000\.000 Suchen, \d+ %/);
    await dialog.getByRole('button', { name: 'Abbrechen' }).click();
    await expect(page.locator('#comparison-settings-line')).toHaveText('Abgebrochen.');
    await expect(dialog.getByRole('button', { name: 'Vergleichen' })).toBeEnabled();
    // The focus stays in the dialog, on the way to begin again.
    await expect(dialog.getByRole('button', { name: 'Vergleichen' })).toBeFocused();
    await expect(dialog.getByLabel('Suchen je Maß')).toBeEnabled();
    // Nothing was finished, so there is nothing to save.
    for (const name of ['Zusammenfassung als CSV', 'Jede Suche als CSV', 'Grafik als SVG'])
      await expect(dialog.getByRole('button', { name })).toBeDisabled();
    const after = await count.textContent();
    await page.waitForTimeout(600);
    await expect(count).toHaveText(after);
    await expect(page.locator('#comparison-table')).toBeHidden();
  });

test('settings outside their range are refused with a German line', async ({ page, open }) => {
  await open('?startwert=4711');
  await page.getByRole('button', { name: 'Maße vergleichen' }).click();
  const cases = [
    [0, 1000, '7', 'Die Zahl der Suchen je Maß muss eine ganze Zahl von 1 bis 1.000.000 sein.'],
    [1_000_001, 1000, '7', 'Die Zahl der Suchen je Maß muss eine ganze Zahl von 1 bis 1.000.000 sein.'],
    [10, 0, '7', 'Die Höchstzahl der Generationen muss eine ganze Zahl von 1 bis 1.000.000 sein.'],
    [10, 10, '-7', '„-7“ ist kein Startwert. Ein Startwert ist eine ganze Zahl von 0 bis 9007199254740991.'],
  ];
  for (const [runs, generations, startValue, problem] of cases) {
    const dialog = await fillSettings(page, runs, generations, startValue);
    await dialog.getByRole('button', { name: 'Vergleichen' }).click();
    await expect(page.locator('#comparison-problem')).toHaveText(problem);
    await expect(dialog.getByRole('button', { name: 'Abbrechen' })).toBeDisabled();
  }
});

// 349,526 searches per measure are 1,048,578 lines and the header: two more
// than LibreOffice Calc and Excel open.
test('every search of a large comparison: asked first, saved with progress, stoppable',
  async ({ page, open }) => {
    await open('?startwert=4711');
    await page.getByRole('button', { name: 'Maße vergleichen' }).click();
    const dialog = await fillSettings(page, 349_526, 1, '7');
    await dialog.getByRole('button', { name: 'Vergleichen' }).click();
    await expect(page.locator('#comparison-table')).toBeVisible({ timeout: 60_000 });
    const everySearch = dialog.getByRole('button', { name: 'Jede Suche als CSV' });
    const question = page.getByRole('dialog', { name: 'Zu viele Zeilen für eine Tabelle' });

    // The summary instead: the answer the question offers first.
    await everySearch.click();
    await expect(question).toBeVisible();
    await expect(question).toContainText('1.048.578 Suchen sind, jede auf einer Zeile, mehr als '
      + 'LibreOffice Calc und Excel öffnen');
    await expect(question.getByRole('button', { name: 'Zusammenfassung speichern' })).toBeFocused();
    const summary = await saved(page, 'Zusammenfassung speichern');
    expect(summary.name).toBe('farbsuche-vergleich-7.csv');
    expect(summary.text.trimEnd().split('\n')).toHaveLength(4);
    await expect(question).toBeHidden();
    await expect(everySearch).toBeFocused();

    // Every search all the same, counted on the way.
    await everySearch.click();
    const download = page.waitForEvent('download');
    await question.getByRole('button', { name: 'Trotzdem jede Suche speichern' }).click();
    await expect(page.locator('#comparison-count')).toHaveText(/^Jede Suche wird gespeichert: /);
    const file = await download;
    expect(file.suggestedFilename()).toBe('farbsuche-vergleich-7-suchen.csv');
    const text = Buffer.concat(await (await file.createReadStream()).toArray()).toString('utf8');
    expect(text.startsWith('\uFEFFMaß;Lauf;Startwert;')).toBe(true);
    expect(text.split('\r\n')).toHaveLength(1 + 1_048_578 + 1);
    await expect(page.locator('#comparison-count'))
      .toHaveText('Jede Suche wird gespeichert: 1.048.578 von 1.048.578');

    // For programs nothing is asked; "Abbrechen" stops it, and nothing comes.
    await dialog.getByLabel('CSV für').selectOption('Programme');
    let downloads = 0;
    page.on('download', () => { downloads += 1; });
    await everySearch.click();
    await expect(question).toBeHidden();
    const cancel = dialog.getByRole('button', { name: 'Abbrechen' });
    await expect(cancel).toBeFocused();
    await cancel.click();
    await expect(page.locator('#comparison-count')).toHaveText('Abgebrochen.');
    await expect(everySearch).toBeEnabled();
    await page.waitForTimeout(500);
    expect(downloads).toBe(0);
  });

// However many workers share the searches, and however unevenly the pieces
// divide them, the page counts every search once: its table and its files are
// farbsuche-statistik's. 21 searches per measure are 63 in all: pieces of 4, 2,
// 2, 1 and 1 for 1, 2, 3, 4 and 7 workers; where a piece holds more than one
// search, the last is shorter.
for (const workers of [1, 2, 3, 4, 7]) {
  test(`${workers} workers count every search once`, async ({ page, open }) => {
    const expected = statistik(21, 50, '13');
    await onCores(page, workers);
    await open('?startwert=4711');
    await page.getByRole('button', { name: 'Maße vergleichen' }).click();
    const dialog = await fillSettings(page, 21, 50, '13');
    await dialog.getByRole('button', { name: 'Vergleichen' }).click();
    await expect(page.locator('#comparison-table')).toBeVisible({ timeout: 30_000 });
    await expect(page.locator('#comparison-count')).toHaveText('63 von 63 Suchen, 100 %');
    expect(await page.evaluate(() => window.workersStarted)).toBe(workers);
    expect(await shownCells(page)).toEqual(cellsOf(expected.table));
    await dialog.getByLabel('CSV für').selectOption('Programme');
    expect((await saved(page, 'Jede Suche als CSV')).text).toBe(expected.csv);
    expect((await saved(page, 'Grafik als SVG')).text).toBe(expected.svg);
  });
}

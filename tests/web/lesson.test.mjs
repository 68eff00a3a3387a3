// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson in the page: the same search as the native core, both faces and
// their focus, the shown scores, automatic stepping, and the start value.
import { chooseMeasure, control, decodedWidth, expect, nativeReplay, press, test } from './fixtures.mjs';

const options = { 1: 'Option1', 2: 'Option2', 3: 'Option3' };

async function shown(page) {
  const generation = await control(page, 'Label7').textContent();
  return `${generation}|${await control(page, 'Label4').textContent()}`;
}

test.describe('the same search as the native core', () => {
  const cases = [
    { startValue: '4711', actions: ['n', 'n', '2', 'n', 'n', '3', 'n', '1', 'n', 'n'] },
    { startValue: '524', actions: ['3', 'n', 'n', 'n', '2', 'n', 'n', '1', 'n'] },
    { startValue: '9007199254740991', actions: ['2', 'n', 'n', '1', 'n', 'n', 'n'] },
  ];
  for (const { startValue, actions } of cases) {
    test(`start value ${startValue}`, async ({ page, open }) => {
      await open(`?startwert=${startValue}`);
      const native = nativeReplay(startValue, actions);
      await expect(control(page, 'Label3')).toHaveText(native.target);
      const seen = [await shown(page)];
      for (const action of actions) {
        if (action === 'n') {
          await press(page);
          seen.push(await shown(page));
        } else {
          await chooseMeasure(page, options[action]);
        }
      }
      expect(seen).toEqual(native.shown);
    });
  }
});

test('the window title, the language and the mid-grey start', async ({ page, open }) => {
  await open('?startwert=4711');
  await expect(page).toHaveTitle('Suche die schlechteste STRATEGIE !');
  await expect(page.locator('html')).toHaveAttribute('lang', 'de');
  await expect(control(page, 'Label3')).toHaveText(' 61 /  94 /  123');
  await expect(control(page, 'Label4')).toHaveText(' 128 /  128 /  128');
  await expect(control(page, 'Picture1(0)')).toHaveCSS('background-color', 'rgb(128, 128, 128)');
  await expect(page.locator('#form1')).toHaveCSS('background-color', 'rgb(61, 94, 123)');
  await expect(page.locator('#stage')).toHaveCSS('background-color', 'rgb(61, 94, 123)');
  await expect(control(page, 'Option1').locator('input')).toBeChecked();
  await expect(control(page, 'Command3')).toBeFocused();
  // The value boxes on the ground of content, white; the button on a button's.
  await expect(control(page, 'Label4')).toHaveCSS('background-color', 'rgb(255, 255, 255)');
  await expect(control(page, 'Label7')).toHaveCSS('background-color', 'rgb(255, 255, 255)');
  await expect(control(page, 'Command3')).not.toHaveCSS('background-color', 'rgb(255, 255, 255)');
});

test('a contrast theme keeps the colours that are the lesson', async ({ page, open }) => {
  await page.emulateMedia({ forcedColors: 'active' });
  await open('?startwert=4711');
  await expect(control(page, 'Picture1(0)')).toHaveCSS('background-color', 'rgb(128, 128, 128)');
  await expect(control(page, 'Picture1(1)')).toHaveCSS('background-color', 'rgb(119, 138, 115)');
  await expect(page.locator('#stage')).toHaveCSS('background-color', 'rgb(61, 94, 123)');
  await expect(control(page, 'Label2')).toHaveCSS('background-color', 'rgb(61, 94, 123)');
  // 61/94/123 is dark: its captions are white.
  await expect(control(page, 'Label2')).toHaveCSS('color', 'rgb(255, 255, 255)');
});

const searchingFace = ['Command3', 'Picture1(6)', 'Picture1(7)', 'Picture1(8)'];
const foundFace = ['Label5', 'Command1', 'Command2'];

async function pressUntilFound(page) {
  for (let i = 0; i < 200 && await control(page, 'Command3').isVisible(); i++) await press(page);
}

test('the found face, Neustart and Quit', async ({ page, open }) => {
  await open('?startwert=4711');
  for (const name of searchingFace) await expect(control(page, name)).toBeVisible();
  for (const name of foundFace) await expect(control(page, name)).toBeHidden();

  await pressUntilFound(page);
  for (const name of foundFace) await expect(control(page, name)).toBeVisible();
  for (const name of searchingFace) await expect(control(page, name)).toBeHidden();
  await expect(control(page, 'Label5')).toHaveText('Die Farbe ist genügend genau gefunden');
  // The one English caption is read with English rules.
  await expect(control(page, 'Command2')).toHaveAttribute('lang', 'en');
  await expect(control(page, 'Command1')).toBeFocused();
  // The button that takes the focus says why, whatever the live region says.
  await expect(control(page, 'Command1')).toHaveAccessibleDescription(
    'Die Farbe ist genügend genau gefunden. Generation 7, Abstand 5.');
  await expect(page.locator('#announcer')).toContainText('Die Farbe ist genügend genau gefunden.');
  // The focus stays where the pupil takes it while the face stays the same.
  await control(page, 'Option1').locator('input').focus();
  await page.keyboard.press('ArrowRight');
  await expect(control(page, 'Option2').locator('input')).toBeFocused();
  await control(page, 'Command1').focus();

  // Neustart, pressed on purpose once the found face takes keys: the class's
  // colour again from generation 1, and the searching face.
  await page.waitForTimeout(1100);
  await page.keyboard.press('Enter');
  await expect(control(page, 'Label7')).toHaveText('1');
  await expect(control(page, 'Command3')).toBeFocused();
  await expect(page).toHaveURL(/startwert=4711$/);
  // "Neue Farbe" is the way to another colour.
  await page.getByRole('button', { name: 'Neue Farbe' }).click();
  await expect(page).not.toHaveURL(/startwert=4711/);
  await expect(page).toHaveURL(/startwert=\d+$/);
  await expect(control(page, 'Command3')).toBeFocused();

  await pressUntilFound(page);
  await control(page, 'Command2').click();
  await expect(page.locator('#form1')).toBeHidden();
  await expect(page.getByRole('heading', { name: 'Die Stunde ist zu Ende.' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Neu beginnen' })).toBeFocused();
  // Quit begins no colour by itself; "Neu beginnen" repeats the start, which
  // was a new colour from the clock here.
  const ended = page.url();
  await page.waitForTimeout(1100); // on purpose, once the found face takes keys again
  await page.keyboard.press('Enter');
  await expect(control(page, 'Command3')).toBeFocused();
  await expect(control(page, 'Label7')).toHaveText('1');
  await expect(page).not.toHaveURL(ended);
});

test('the class colour stays: Neustart and Quit repeat the chosen start value', async ({ page, open }) => {
  await open('?startwert=4711');
  await pressUntilFound(page);
  await control(page, 'Command2').click();
  await page.getByRole('button', { name: 'Neu beginnen' }).click();
  await expect(control(page, 'Label3')).toHaveText(' 61 /  94 /  123');
  await expect(control(page, 'Label7')).toHaveText('1');
  await expect(page).toHaveURL(/startwert=4711$/);
});

test('after a tool the focus is back on the search, so Space presses on', async ({ page, open }) => {
  await open('?startwert=4711');
  await page.getByRole('button', { name: 'Min: dr²+dg²+db²' }).click();
  for (let i = 0; i < 3; i++) await page.keyboard.press(' ');
  await expect(control(page, 'Label7')).toHaveText('4');
  await page.getByLabel('Bewertungen zeigen').check();
  await page.keyboard.press(' ');
  await expect(control(page, 'Label7')).toHaveText('5');
  await expect(page.getByLabel('Bewertungen zeigen')).toBeChecked();
  await page.getByRole('button', { name: 'Startwert …' }).click();
  await page.keyboard.press('Enter'); // begins on the value shown, 4711 again
  await expect(control(page, 'Label7')).toHaveText('1');
  // A dialog's close event comes a moment after it closed; a person is slower.
  await expect(control(page, 'Command3')).toBeFocused();
  await page.keyboard.press(' ');
  await expect(control(page, 'Label7')).toHaveText('2');
  await expect(page.getByRole('dialog', { name: 'Startwert' })).toBeHidden();
});

test('presses meant for the next generation never draw a new colour', async ({ page, open }) => {
  await open('?startwert=4711'); // found after six presses
  await control(page, 'Command3').focus();
  for (let i = 0; i < 8; i++) await page.keyboard.press(' ');
  await expect(control(page, 'Label5')).toBeVisible();
  await expect(control(page, 'Label7')).toHaveText('7');
  await expect(page).toHaveURL(/startwert=4711$/);
  await page.keyboard.press('Enter');
  await expect(page).toHaveURL(/startwert=4711$/);
  // After the pause, a fresh press begins again, on the class's colour.
  await page.waitForTimeout(1100);
  await page.keyboard.press(' ');
  await expect(control(page, 'Label7')).toHaveText('1');
  await expect(page).toHaveURL(/startwert=4711$/);
  // Verlauf has the one colour, with both runs.
  await page.getByRole('button', { name: 'Verlauf' }).click();
  const colour = page.locator('#history-colour');
  await expect(colour.locator('option')).toHaveCount(1);
  await colour.selectOption({ index: 0 });
  await expect(page.getByRole('img',
    { name: 'Verlauf der Suche, Zielfarbe 61 / 94 / 123, Startwert 4711' })).toBeVisible();
  await page.getByRole('button', { name: 'Schließen' }).click();

  // Enter held down presses on every repeat until found, and never beyond.
  await open('?startwert=4711');
  await control(page, 'Command3').focus();
  for (let i = 0; i < 6; i++) await page.keyboard.down('Enter');
  await expect(control(page, 'Label7')).toHaveText('7');
  await page.waitForTimeout(1100);
  await page.keyboard.down('Enter');
  await page.keyboard.up('Enter');
  await expect(page).toHaveURL(/startwert=4711$/);
  await expect(control(page, 'Label7')).toHaveText('7');
});

test('Vollbild puts the page on the whole screen and back', async ({ page, open }) => {
  await open('?startwert=4711');
  const button = page.getByRole('button', { name: 'Vollbild' });
  await button.click();
  await expect(button).toHaveAttribute('aria-pressed', 'true');
  expect(await page.evaluate(() => document.fullscreenElement === document.documentElement))
    .toBe(true);
  await button.click();
  await expect(button).toHaveAttribute('aria-pressed', 'false');
});

// The channels of a panel, read from what a screen reader hears of it.
async function channels(locator) {
  const label = await locator.getAttribute('aria-label');
  return label.match(/Rot (\d+), Grün (\d+), Blau (\d+)$/).slice(1).map(Number);
}

test('shown scores: every panel scored by hand, the winner framed, the rule explained',
  async ({ page, open }) => {
    await open('?startwert=4711');
    await press(page);
    await page.getByLabel('Bewertungen zeigen').check();
    const target = [61, 94, 123];
    const scores = [];
    for (let k = 0; k < 9; k++) {
      const colour = await channels(control(page, `Picture1(${k})`));
      scores.push(colour.reduce((sum, c, i) => sum + Math.abs(c - target[i]), 0));
    }
    const best = scores.indexOf(Math.min(...scores)); // the first of equals wins
    for (let k = 0; k < 9; k++) {
      const panel = control(page, `Picture1(${k})`);
      await expect(panel.locator('.score')).toHaveText(String(scores[k]));
      await expect(panel).toHaveClass(k === best ? /marked/ : /^(?!.*marked)/);
    }
    await expect(page.locator('#rule-note')).toHaveText(
      'Umrahmt: die nächste Mittelfarbe. Durchgestrichen: 100.000 oder mehr, kann nicht gewinnen.');
    await expect(page.locator('#announcer')).toHaveText(
      `Generation 2, Abstand ${scores[0]}. Beste Bewertung ${scores[best]} bei ${
        best === 0 ? 'der Mittelfarbe' : `Nachkomme ${best}`}.`);

    await chooseMeasure(page, 'Option2');
    await expect(page.locator('#rule-note')).toHaveText(
      'Bewertet mit Min: dr+dg+db – das gewählte Maß gilt ab der nächsten Generation.');
  });

test('a search that nothing can move: struck-through scores and "bleibt"', async ({ page, open }) => {
  await open('?startwert=103'); // target 55 / 63 / 198: every difference from mid-grey is 62 or more
  await chooseMeasure(page, 'Option3');
  await press(page);
  await page.getByLabel('Bewertungen zeigen').check();
  await expect(page.locator('.score.cannot-win')).toHaveCount(9);
  await expect(control(page, 'Picture1(0)')).toContainText('bleibt');
  await expect(page.locator('#rule-note')).toHaveText(
    'Keine Bewertung liegt unter 100.000: die Mittelfarbe bleibt.');
});

test.describe('automatic stepping', () => {
  test('runs until found and then stops', async ({ page, open }) => {
    await open('?startwert=4711');
    await page.getByLabel('Tempo').selectOption('10');
    await page.getByLabel('Automatisch weiter').check();
    await expect(control(page, 'Label5')).toBeVisible({ timeout: 30_000 });
    await expect(page.getByLabel('Automatisch weiter')).not.toBeChecked();
  });

  test('stops when the search is stuck for good and says why', async ({ page, open }) => {
    await open('?startwert=103');
    await chooseMeasure(page, 'Option3');
    await page.getByRole('button', { name: 'Gleiche Farbe, neu beginnen' }).click();
    await page.getByLabel('Automatisch weiter').check();
    await expect(page.locator('#notice')).toContainText('in jeder Grundfarbe, Rot, Grün und Blau, 62 oder mehr vom Hintergrund entfernt');
    await expect(page.getByLabel('Automatisch weiter')).not.toBeChecked();
  });

  test('a new pace takes effect while stepping runs', async ({ page, open }) => {
    await page.clock.install();
    await open('?startwert=4711');
    // From here on only runFor moves the page's time.
    await page.clock.pauseAt(await page.evaluate(() => Date.now()) + 1000);
    await page.getByLabel('Tempo').selectOption('1');
    await page.getByLabel('Automatisch weiter').check();
    await page.clock.runFor(1000);
    await expect(control(page, 'Label7')).toHaveText('2');
    await page.getByLabel('Tempo').selectOption('10');
    await page.clock.runFor(300);
    await expect(control(page, 'Label7')).toHaveText('5');
  });

  test('the pace choices are the core\'s, starting at 2', async ({ page, open }) => {
    await open('?startwert=4711');
    await expect(page.getByLabel('Tempo').locator('option')).toHaveText([
      '1 Schritt je Sekunde', '2 Schritte je Sekunde', '4 Schritte je Sekunde',
      '10 Schritte je Sekunde']);
    await expect(page.getByLabel('Tempo')).toHaveValue('2');
  });

  test('stops when the user takes over in the grid, not for a modifier key', async ({ page, open }) => {
    await open('?startwert=4711');
    await page.getByLabel('Tempo').selectOption('1');
    await page.getByLabel('Automatisch weiter').check();
    await control(page, 'Command3').focus();
    await page.keyboard.press('Shift');
    await expect(page.getByLabel('Automatisch weiter')).toBeChecked();
    await page.keyboard.press('ArrowDown');
    await expect(page.getByLabel('Automatisch weiter')).not.toBeChecked();
  });
});

test('a start value for the class, and the same colour again', async ({ page, open }) => {
  await open();
  await page.getByRole('button', { name: 'Startwert …' }).click();
  const input = page.getByRole('dialog', { name: 'Startwert' }).getByLabel('Startwert:');
  await input.fill('4711');
  // Served by this device alone, the page has no address for the class.
  await expect(page.locator('#share-link')).toBeHidden();
  await expect(page.locator('#share-unavailable')).toHaveText(/^Diese Seite läuft nur auf diesem Gerät/);
  await page.getByRole('button', { name: 'Mit diesem Startwert beginnen' }).click();
  await expect(control(page, 'Label3')).toHaveText(' 61 /  94 /  123');
  await expect(page).toHaveURL(/\?startwert=4711$/);

  await press(page);
  await press(page);
  await page.getByRole('button', { name: 'Gleiche Farbe, neu beginnen' }).click();
  await expect(control(page, 'Label3')).toHaveText(' 61 /  94 /  123');
  await expect(control(page, 'Label4')).toHaveText(' 128 /  128 /  128');
  await expect(control(page, 'Label7')).toHaveText('1');

  // Enter in the field begins, as the button does.
  await page.getByRole('button', { name: 'Startwert …' }).click();
  await input.fill('123');
  await input.press('Enter');
  await expect(page.getByRole('dialog', { name: 'Startwert' })).toBeHidden();
  await expect(page).toHaveURL(/\?startwert=123$/);
  await expect(control(page, 'Label7')).toHaveText('1');

  await page.getByRole('button', { name: 'Startwert …' }).click();
  await input.fill('12a');
  await page.getByRole('button', { name: 'Mit diesem Startwert beginnen' }).click();
  await expect(page.locator('#start-value-problem')).toHaveText(
    '„12a“ ist kein Startwert. Ein Startwert ist eine ganze Zahl von 0 bis 9007199254740991.');
});

test('the same colour with a measure chooses it and breeds the whole run under it',
  async ({ page, open }) => {
    await open('?startwert=4711');
    await press(page);
    const group = page.getByRole('group', { name: 'Gleiche Farbe mit' });
    await group.getByRole('button', { name: 'Min: dr * dg * db' }).click();
    await expect(control(page, 'Option3').locator('input')).toBeChecked();
    await expect(control(page, 'Label7')).toHaveText('1');
    await press(page);
    await page.getByRole('button', { name: 'Verlauf' }).click();
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Verlauf als CSV' }).click();
    const csv = await (await (await download).createReadStream()).toArray();
    const rows = Buffer.concat(csv).toString('utf8').trimEnd().split('\n').slice(1)
      .map((row) => row.split(';').slice(0, 3).join(';'));
    expect(rows).toEqual(['1;1;Min: dr+dg+db', '1;2;Min: dr+dg+db', '2;1;Min: dr * dg * db',
      '2;2;Min: dr * dg * db']);
  });

test('Verlauf shows the core\'s plot of both runs and saves it', async ({ page, open }) => {
  await open('?startwert=4711');
  await press(page);
  await page.getByRole('button', { name: 'Gleiche Farbe, neu beginnen' }).click();
  await press(page);
  await page.getByRole('button', { name: 'Verlauf' }).click();
  const plot = page.getByRole('img', { name: 'Verlauf der Suche, Zielfarbe 61 / 94 / 123, Startwert 4711' });
  await expect(plot).toBeVisible();
  expect(await decodedWidth(plot)).toBeGreaterThan(0);
  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Verlauf als CSV' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('farbsuche-verlauf-4711.csv');
  const csv = await (await file.createReadStream()).toArray();
  const lines = Buffer.concat(csv).toString('utf8').trimEnd().split('\n');
  expect(lines).toHaveLength(1 + 4); // a header, two generations in each of two runs
  await page.getByRole('button', { name: 'Schließen' }).click();
  await expect(control(page, 'Command3')).toBeFocused();
});

test('the Anleitung comes from the core\'s text and names the page\'s helpers', async ({ page, open }) => {
  await open('?startwert=4711');
  await page.getByRole('button', { name: 'Anleitung' }).click();
  const guide = page.getByRole('dialog', { name: 'Anleitung' });
  await expect(guide.getByRole('heading', { name: 'Drei Regeln, die überraschen' })).toBeVisible();
  await expect(guide).toContainText('kleiner als 15, ist die Farbe genügend genau gefunden.');
  await expect(guide.locator('strong', { hasText: 'Bewertungen ab 100.000 zählen nicht.' })).toBeVisible();
  await expect(guide.getByRole('heading', { name: 'Hilfen über dem Raster' })).toBeVisible();
  await expect(guide).not.toContainText('(F5)');
  // It opens at its top, and the keys that move through a text move through it.
  const title = guide.getByRole('heading', { name: /^Farbsuche: Suche durch Mutation/ });
  const text = guide.getByRole('region', { name: 'Anleitung' });
  await page.setViewportSize({ width: 800, height: 500 });
  await expect(text).toBeFocused();
  await expect(title).toBeInViewport();
  await page.keyboard.press('End');
  await expect(title).not.toBeInViewport();
  await page.keyboard.press('Home');
  await expect(title).toBeInViewport();
  // Closed, the guide gives the focus back to the search.
  await guide.getByRole('button', { name: 'Schließen' }).click();
  await expect(control(page, 'Command3')).toBeFocused();
});

// The history as "run;generation" rows of its CSV for programs.
async function historyRows(page) {
  await page.getByRole('button', { name: 'Verlauf' }).click();
  await page.locator('#history-csv-form').selectOption('programs');
  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Verlauf als CSV' }).click();
  const csv = await (await (await download).createReadStream()).toArray();
  await page.getByRole('dialog', { name: 'Verlauf' }).getByRole('button', { name: 'Schließen' }).click();
  return Buffer.concat(csv).toString('utf8').trimEnd().split('\n').slice(1)
    .map((row) => row.split(',').slice(0, 2).join(';'));
}

test('a reload brings back the lesson: its colour, its runs and the answer\'s draft', async ({ page, open }) => {
  await open('?startwert=4711');
  await press(page);
  await page.getByRole('button', { name: 'Gleiche Farbe, neu beginnen' }).click();
  await press(page);
  await press(page);
  await page.getByRole('button', { name: 'Gleiche Farbe, neu beginnen' }).click();
  await chooseMeasure(page, 'Option2');
  const before = await historyRows(page);
  expect(before).toEqual(['1;1', '1;2', '2;1', '2;2', '2;3', '3;1']);
  await page.getByRole('button', { name: 'Antwort geben' }).click();
  const answer = page.getByRole('dialog', { name: 'Antwort geben' });
  await answer.getByLabel('Warum? Ein oder zwei Sätze').fill('Es bleibt stecken.');
  await answer.getByLabel('Min: dr * dg * db').check();
  await answer.getByRole('button', { name: 'Schließen' }).click();

  await page.reload();
  await page.locator('html[data-ready="true"]').waitFor();
  await expect(page).toHaveURL(/startwert=4711$/);
  expect(await historyRows(page)).toEqual(before);
  await expect(control(page, 'Option2').locator('input')).toBeChecked();
  await page.getByRole('button', { name: 'Antwort geben' }).click();
  await expect(answer.getByLabel('Warum? Ein oder zwei Sätze')).toHaveValue('Es bleibt stecken.');
  await expect(answer.getByLabel('Min: dr * dg * db')).toBeChecked();
});

test('a link to another colour begins it, and an unreadable kept lesson is said once', async ({ page, open }) => {
  await open('?startwert=4711');
  await press(page);
  await open('?startwert=4712');
  await expect(control(page, 'Label7')).toHaveText('1');
  await expect(page.locator('#start-value-line')).toHaveText('Startwert 4712');

  // Spoilt before the next load, once: leaving the page keeps the lesson anew.
  await page.addInitScript(() => {
    if (sessionStorage.getItem('verdorben')) return;
    sessionStorage.setItem('verdorben', 'ja');
    localStorage.setItem('farbsuche-stunde', 'farbsuche 1;kaputt');
  });
  await open('?startwert=4711');
  const unreadable = 'Der Stand vom letzten Mal ließ sich nicht lesen; die Suche beginnt neu.';
  await expect(page.locator('#notice')).toHaveText(unreadable);
  await expect(control(page, 'Label7')).toHaveText('1');
  await page.reload();
  await page.locator('html[data-ready="true"]').waitFor();
  await expect(page.locator('#notice')).toBeHidden();
});

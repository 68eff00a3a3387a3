// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Two accessibility engines, axe-core and HTML_CodeSniffer at WCAG 2 AA, find
// nothing on either face, with the scores shown, in Verlauf, in Maße
// vergleichen, in the Anleitung and at the lesson's end, for dark, light and
// mid-grey targets.
import AxeBuilder from '@axe-core/playwright';
import { createRequire } from 'node:module';
import { control, expect, press, test } from './fixtures.mjs';

const codeSniffer = createRequire(import.meta.url).resolve('html_codesniffer/build/HTMLCS.js');

// HTML_CodeSniffer runs inside the page, which the page's own policy would
// refuse as a foreign script.
test.use({ bypassCSP: true });

// The errors of HTML_CodeSniffer's WCAG 2 AA standard; its warnings and notices
// ask a person to look, as the screenshots do.
async function codeSnifferErrors(page) {
  if (!await page.evaluate(() => 'HTMLCS' in window))
    await page.addScriptTag({ path: codeSniffer });
  return page.evaluate(() => new Promise((resolve) => {
    HTMLCS.process('WCAG2AA', document, () => resolve(HTMLCS.getMessages()
      .filter((message) => message.type === HTMLCS.ERROR)
      .map((message) => `${message.code}: ${message.element.outerHTML.slice(0, 120)}`)));
  }));
}

async function expectNoViolations(page, where) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  const found = violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
  expect(found, `axe-core, ${where}`).toEqual([]);
  expect(await codeSnifferErrors(page), `HTML_CodeSniffer, ${where}`).toEqual([]);
}

const targets = [
  { startValue: '524', colour: 'dark, 61 / 68 / 67' },
  { startValue: '2103', colour: 'light, 204 / 198 / 195' },
  { startValue: '1558', colour: 'mid-grey, 116 / 116 / 126' },
  { startValue: '4711', colour: 'blue-grey, 61 / 94 / 123' },
];

for (const { startValue, colour } of targets) {
  test(`no violations on a ${colour} target`, async ({ page, open }) => {
    await open(`?startwert=${startValue}`);
    await expectNoViolations(page, 'the searching face');

    await page.getByLabel('Bewertungen zeigen').check();
    await press(page);
    await expectNoViolations(page, 'the scores shown');

    await page.getByRole('button', { name: 'Verlauf' }).click();
    await expectNoViolations(page, 'Verlauf');
    await page.getByRole('dialog', { name: 'Verlauf' }).getByRole('button', { name: 'Schließen' }).click();

    await page.getByRole('button', { name: 'Maße vergleichen' }).click();
    const dialog = page.getByRole('dialog', { name: 'Maße vergleichen' });
    await dialog.getByLabel('Suchen je Maß').fill('50');
    await dialog.getByRole('button', { name: 'Vergleichen' }).click();
    await expect(page.locator('#comparison-table')).toBeVisible();
    await expectNoViolations(page, 'Maße vergleichen');
    await dialog.getByRole('button', { name: 'Schließen' }).click();

    await page.getByRole('button', { name: 'Antwort geben' }).click();
    const answer = page.getByRole('dialog', { name: 'Antwort geben' });
    await answer.getByLabel('Min: dr * dg * db').check();
    await expectNoViolations(page, 'Antwort geben, before every measure was tried');
    await answer.getByRole('button', { name: 'Schließen' }).click();

    await page.getByRole('button', { name: 'Anleitung' }).click();
    await expectNoViolations(page, 'Anleitung');
    await page.getByRole('dialog', { name: 'Anleitung' }).getByRole('button', { name: 'Schließen' }).click();

    await page.getByLabel('Bewertungen zeigen').uncheck();
    await page.getByRole('radio', { name: 'Min: dr+dg+db' }).check();
    for (let i = 0; i < 300 && await control(page, 'Command3').isVisible(); i++) await press(page);
    await expect(control(page, 'Label5')).toBeVisible();
    await expectNoViolations(page, 'the found face');

    await control(page, 'Command2').click();
    await expectNoViolations(page, 'the end of the lesson');
  });
}

// 189 gives 120/121/136: every measure finds it in a few presses.
test('no violations in Antwort geben, refused and sent', async ({ page, open }) => {
  await open('?startwert=189');
  for (const caption of ['Min: dr * dg * db', 'Min: dr+dg+db', 'Min: dr²+dg²+db²']) {
    await page.getByRole('group', { name: 'Gleiche Farbe mit' })
      .getByRole('button', { name: caption, exact: true }).click();
    for (let i = 0; i < 200 && await control(page, 'Command3').isVisible(); i++) await press(page);
  }
  await page.getByRole('button', { name: 'Antwort geben' }).click();
  const answer = page.getByRole('dialog', { name: 'Antwort geben' });
  await answer.getByLabel('Min: dr * dg * db').check();
  await answer.getByRole('button', { name: 'Antwort abschicken' }).click();
  await expect(answer.locator('#answer-problem')).toBeVisible();
  await expectNoViolations(page, 'Antwort geben, with its problem');
  await answer.getByLabel('Warum? Ein oder zwei Sätze').fill('Es bleibt stecken.');
  await answer.getByRole('button', { name: 'Antwort abschicken' }).click();
  await expect(answer.locator('#answer-evidence')).toBeVisible();
  await expectNoViolations(page, 'Antwort geben, sent');
});

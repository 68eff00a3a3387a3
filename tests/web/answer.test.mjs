// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Antwort geben" in the page: drafted at each change, sent once, then the
// pupil's runs and the comparison; the lesson worked through once every
// measure went to its end on the colour. The sentences are the lesson's, as
// the window shows them.
import { control, expect, openTools, press, test } from './fixtures.mjs';

// 189 gives 120/121/136: under the product one press finds it.
const address = '?startwert=189';

async function openAnswer(page) {
  await openTools(page);
  await page.getByRole('button', { name: 'Antwort geben' }).click();
  return page.getByRole('dialog', { name: 'Antwort geben' });
}

// "Gleiche Farbe mit" the measure, then presses until the colour is found.
async function findUnder(page, caption) {
  await openTools(page);
  await page.getByRole('group', { name: 'Gleiche Farbe mit' })
    .getByRole('button', { name: caption, exact: true }).click();
  for (let i = 0; i < 200 && await control(page, 'Command3').isVisible(); i++) await press(page);
  await expect(control(page, 'Label5')).toBeVisible();
}

test('the answer is sent only after trying, refused without a measure or a reason, and sent once',
  async ({ page, open }) => {
    await open(address);
    const dialog = await openAnswer(page);
    await expect(dialog.getByRole('heading')).toHaveText('Antwort geben');
    // Before every measure went to its end, nothing is sent, and the step says
    // what is missing.
    await expect(dialog.getByRole('button', { name: 'Antwort abschicken' })).toBeDisabled();
    await expect(dialog.locator('#answer-progress')).toHaveText('Noch offen: auf dieser Farbe '
      + 'mit „Gleiche Farbe mit …“ bis zum Ende probieren: „Min: dr+dg+db“, „Min: dr²+dg²+db²“, '
      + '„Min: dr * dg * db“; die Antwort abschicken.');
    await dialog.getByRole('button', { name: 'Schließen' }).click();
    for (const caption of ['Min: dr * dg * db', 'Min: dr+dg+db', 'Min: dr²+dg²+db²'])
      await findUnder(page, caption);
    await openAnswer(page);
    await expect(dialog.getByRole('button', { name: 'Antwort abschicken' })).toBeEnabled();
    await expect(dialog.getByRole('group', { name: 'Welches Maß ist das schlechteste?' })
      .getByRole('radio')).toHaveCount(3);
    // Enter in the form sends; nothing is chosen yet.
    await dialog.getByLabel('Warum? Ein oder zwei Sätze').focus();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await expect(dialog.locator('#answer-problem'))
      .toHaveText('Wähle zuerst das Maß, das du für das schlechteste hältst.');
    await dialog.getByLabel('Min: dr²+dg²+db²').check();
    for (const saysNothing of ['', 'x', '42 zu 7']) {
      await dialog.getByLabel('Warum? Ein oder zwei Sätze').fill(saysNothing);
      await dialog.getByRole('button', { name: 'Antwort abschicken' }).click();
      await expect(dialog.locator('#answer-problem'))
        .toHaveText('Schreib in ein oder zwei Sätzen, warum dieses Maß das schlechteste ist.');
    }

    // Closed and opened again, the draft is still there.
    await dialog.getByLabel('Warum? Ein oder zwei Sätze').fill('Quadrate übertreiben.');
    await expect(dialog.locator('#answer-count')).toHaveText('21 von 250 Zeichen');
    await dialog.getByRole('button', { name: 'Schließen' }).click();
    await openAnswer(page);
    await expect(dialog.getByLabel('Min: dr²+dg²+db²')).toBeChecked();
    await expect(dialog.getByLabel('Warum? Ein oder zwei Sätze')).toHaveValue('Quadrate übertreiben.');

    await dialog.getByLabel('Min: dr * dg * db').check();
    await dialog.getByLabel('Warum? Ein oder zwei Sätze').fill('Ein Kanal mit 0 macht alles 0.');
    await dialog.getByRole('button', { name: 'Antwort abschicken' }).click();
    const evidence = dialog.locator('#answer-evidence');
    await expect(evidence).toBeFocused();
    await expect(evidence.locator('p')).toHaveText([
      'Deine Läufe auf dieser Farbe (Startwert 189), jeder ganz unter einem Maß:',
      /^Min: dr\+dg\+db: 1 Lauf, 1 gefunden/,
      /^Min: dr²\+dg²\+db²: 1 Lauf, 1 gefunden/,
      'Min: dr * dg * db: 1 Lauf, 1 gefunden, der schnellste in 2 Generationen',
      /./,
    ]);
    await expect(page.locator('#announcer')).toContainText('und deine Antwort ist abgeschickt. Deine Läufe');
    for (const field of await dialog.getByRole('radio').all()) await expect(field).toBeDisabled();
    await expect(dialog.getByLabel('Warum? Ein oder zwei Sätze')).not.toBeEditable();
    await expect(dialog.getByRole('button', { name: 'Antwort abschicken' })).toBeDisabled();
  });

test('worked through once every measure found the colour, with the comparison beside the runs',
  async ({ page, open }) => {
    await open(address);
    for (const caption of ['Min: dr * dg * db', 'Min: dr+dg+db', 'Min: dr²+dg²+db²'])
      await findUnder(page, caption);
    await openTools(page);
    await page.getByRole('button', { name: 'Maße vergleichen' }).click();
    const comparison = page.getByRole('dialog', { name: 'Maße vergleichen' });
    await comparison.getByLabel('Suchen je Maß').fill('100');
    await comparison.getByRole('button', { name: 'Vergleichen', exact: true }).click();
    await expect(page.locator('#comparison-table')).toBeVisible({ timeout: 30_000 });
    await comparison.getByRole('button', { name: 'Schließen' }).click();

    const dialog = await openAnswer(page);
    await expect(dialog.locator('#answer-progress')).toHaveText('Noch offen: die Antwort abschicken.');
    await dialog.getByLabel('Min: dr * dg * db').check();
    await dialog.getByLabel('Warum? Ein oder zwei Sätze').fill('Es bleibt stecken.');
    await dialog.getByRole('button', { name: 'Antwort abschicken' }).click();
    await expect(dialog.locator('#answer-progress')).toHaveText(
      'Geschafft: Jedes Maß ist auf einer Farbe bis zum Ende probiert, und deine Antwort ist abgeschickt.');
    const lines = dialog.locator('#answer-evidence p');
    await expect(lines.nth(3)).toHaveText('Min: dr * dg * db: 1 Lauf, 1 gefunden, der schnellste in 2 Generationen');
    await expect(lines.nth(1)).toHaveText(/^Min: dr\+dg\+db: 1 Lauf, 1 gefunden, der schnellste in \d+ Generationen?$/);
    await expect(lines.nth(4)).toHaveText(/^Maße vergleichen mit 100 Suchen je Maß hat gefunden: Min: dr\+dg\+db \d+,\d %, /);
    await expect(lines.nth(5)).toContainText('„Min: dr * dg * db“');
  });

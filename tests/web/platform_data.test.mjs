// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a learning platform stores of a lesson, judged against SCORM 1.2's data
// model as Moodle applies it (scorm12_judge.js): the grade of a right and of a
// wrong answer, the status on a first visit and on a return, a session of over
// an hour, how often the page commits, and what a second visit adds.
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { control, expect, serve, test, webBuild } from './fixtures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const startValue = '189'; // 120/121/136: under the product one press finds it
const measures = ['Min: dr+dg+db', 'Min: dr²+dg²+db²', 'Min: dr * dg * db'];

let folder;
let server;
test.beforeAll(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'farbsuche-plattform-'));
  copyFileSync(path.join(webBuild, 'single', 'farbsuche.html'), path.join(folder, 'index.html'));
  copyFileSync(path.join(here, 'scorm12_judge.js'), path.join(folder, 'judge.js'));
  server = await serve(folder);
});
test.afterAll(() => {
  server.close();
  rmSync(folder, { recursive: true, force: true });
});

// The platform's page with what it kept of earlier visits; the lesson in a frame.
async function launch(page, stored) {
  writeFileSync(path.join(folder, 'lms.html'), `<!DOCTYPE html><html lang="de"><head>
<meta charset="utf-8"><title>Lernplattform</title><script src="judge.js"></script>
<script>window.API = new JudgingApi(${JSON.stringify(stored)});</script></head>
<body><iframe src="index.html" title="Farbsuche" style="width: 1200px; height: 760px"></iframe>
</body></html>`);
  await page.goto(`http://127.0.0.1:${server.address().port}/lms.html`);
  const frame = page.frameLocator('iframe');
  await frame.locator('html[data-ready="true"]').waitFor();
  return frame;
}

const judged = (page) => page.evaluate(() => {
  const api = window.API;
  return { cmi: { ...api.cmi }, faults: api.faults, commits: api.commits,
    beacons: api.beacons, calls: api.calls, nextVisit: api.nextVisit() };
});

// The platform takes the page away, as leaving the activity does.
async function leave(page) {
  await page.evaluate(() => {
    window.API.leaving = true;
    document.querySelector('iframe').remove();
  });
  return judged(page);
}

// Written by the lesson, in order: [element, value].
const written = (calls) => calls.filter((call) => call.name === 'LMSSetValue')
  .map((call) => [call.element, call.value]);

const commits = async (page) => (await judged(page)).commits;

// A run under the measure until the colour is found; returns the commits that
// each press of "Nächste Generation" made.
async function runUnder(page, frame, caption) {
  await frame.getByRole('group', { name: 'Gleiche Farbe mit' })
    .getByRole('button', { name: caption, exact: true }).click();
  const made = [];
  for (let i = 0; i < 200 && await control(frame, 'Command3').isVisible(); i++) {
    const before = await commits(page);
    await control(frame, 'Command3').click();
    made.push(await commits(page) - before);
  }
  await expect(control(frame, 'Label5')).toBeVisible();
  return made;
}

async function answer(frame, measure, reason) {
  await frame.getByRole('button', { name: 'Antwort geben' }).click();
  const dialog = frame.getByRole('dialog', { name: 'Antwort geben' });
  await dialog.getByLabel(measure).check();
  await dialog.getByLabel('Warum? Ein oder zwei Sätze').fill(reason);
  await dialog.getByRole('button', { name: 'Antwort abschicken' }).click();
  await expect(dialog.locator('#answer-progress')).toHaveText(/^Geschafft/);
  await dialog.getByRole('button', { name: 'Schließen' }).click();
}

for (const [measure, raw, result] of [[measures[2], '100', 'correct'], [measures[0], '0', 'wrong']]) {
  test(`an answer that is ${result}: its grade, the status, and a return that adds nothing`,
    async ({ page }) => {
      let frame = await launch(page, { 'cmi.launch_data': `startwert=${startValue}` });
      let seen = await judged(page);
      expect(seen.cmi['cmi.core.lesson_status']).toBe('incomplete');
      expect(seen.commits).toBe(1); // the lesson begun

      // The press that finds the colour ends the run, and commits it.
      const made = [];
      for (const caption of measures) made.push(await runUnder(page, frame, caption));
      expect(made).toEqual([[1], [1], [1]]);
      seen = await judged(page);
      expect(seen.cmi['cmi.core.lesson_status']).toBe('incomplete');
      expect(seen.cmi['cmi.interactions._count']).toBe('0');

      const reason = 'Wenn ein Kanal stimmt, wird das Produkt null.';
      await answer(frame, measure, reason);
      seen = await judged(page);
      expect(seen.cmi).toMatchObject({
        'cmi.core.lesson_status': 'completed',
        'cmi.core.score.raw': raw,
        'cmi.core.score.min': '0',
        'cmi.core.score.max': '100',
        'cmi.interactions._count': '1',
        'cmi.interactions.0.id': 'schlechtestes-mass',
        'cmi.interactions.0.type': 'choice',
        'cmi.interactions.0.student_response': String(measures.indexOf(measure) + 1),
        'cmi.interactions.0.correct_responses.0.pattern': '3',
        'cmi.interactions.0.result': result,
        'cmi.comments': reason,
      });
      // The grade and the completion are committed at once, not at the next run.
      expect(seen.calls.at(-1).name).toBe('LMSCommit');

      const left = await leave(page);
      expect(left.faults).toEqual([]);
      expect(left.cmi['cmi.core.exit']).toBe('suspend');
      // The session's end goes out in the beacon of the leaving page.
      const last = left.calls.slice(-2).map((call) => [call.name, call.leaving]);
      expect(last).toEqual([['LMSCommit', true], ['LMSFinish', undefined]]);
      expect(left.beacons).toBe(1);

      // The return: the lesson as it was left, and nothing of the answer again.
      frame = await launch(page, left.nextVisit);
      await expect(control(frame, 'Label5')).toBeVisible();
      const again = await leave(page);
      expect(again.faults).toEqual([]);
      const rewritten = written(again.calls).filter(([element]) => element !== 'cmi.suspend_data'
        && !['cmi.core.session_time', 'cmi.core.exit'].includes(element));
      expect(rewritten).toEqual([]);
      expect(again.cmi['cmi.comments']).toBe(reason);
      expect(again.cmi['cmi.core.lesson_status']).toBe('completed');
    });
}

// 4711 takes seven generations under the sum: six presses that commit
// nothing, and the one that finds the colour. The next run commits where it
// begins; a switch of the measure before its first press adds nothing.
test('a run commits once where it begins and once where it ends', async ({ page }) => {
  const frame = await launch(page, { 'cmi.launch_data': 'startwert=4711' });
  expect(await runUnder(page, frame, measures[0])).toEqual([0, 0, 0, 0, 0, 1]);
  const before = await commits(page);
  await control(frame, 'Command1').click(); // "Neustart"
  await expect(control(frame, 'Command3')).toBeVisible();
  expect(await commits(page) - before).toBe(1);
  await control(frame, 'Option2').locator('input').check();
  expect(await commits(page) - before).toBe(1);
  expect((await leave(page)).faults).toEqual([]);
});

test('a session of 1 h 15 min is written as one, and Moodle adds it up', async ({ page }) => {
  await page.clock.install();
  await launch(page, { 'cmi.launch_data': `startwert=${startValue}`,
    'cmi.core.total_time': '0000:30:00.00', 'cmi.core.entry': 'resume' });
  await page.clock.fastForward('01:15:00');
  const left = await leave(page);
  expect(left.faults).toEqual([]);
  expect(left.cmi['cmi.core.session_time']).toMatch(/^01:15:0\d\.\d\d$/);
  expect(left.nextVisit['cmi.core.total_time']).toMatch(/^0001:45:0\d\.\d\d$/);
});

test('a second visit\'s answer is the next interaction, the first one\'s stays', async ({ page }) => {
  const frame = await launch(page, {
    'cmi.launch_data': `startwert=${startValue}`,
    'cmi.core.lesson_status': 'incomplete',
    'cmi.core.entry': 'resume',
    'cmi.interactions._count': '1',
    'cmi.comments': 'Vom letzten Mal.',
  });
  for (const caption of measures) await runUnder(page, frame, caption);
  await answer(frame, measures[2], 'Das Produkt bleibt stecken.');
  const left = await leave(page);
  expect(left.faults).toEqual([]);
  expect(left.cmi['cmi.interactions._count']).toBe('2');
  expect(left.cmi['cmi.interactions.1.result']).toBe('correct');
  expect(left.cmi['cmi.comments']).toBe('Vom letzten Mal.\nDas Produkt bleibt stecken.');
});

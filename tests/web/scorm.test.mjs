// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page inside a learning platform. The platform here is a SCORM 1.2
// run-time, scorm-again's Scorm12API, as the window.API of a page that frames
// the package's launch file, served from the package the page itself made
// with "Als Moodle-Paket speichern". A pupil finds the colour under each
// measure, answers, leaves, and comes back.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { control, expect, openTools, serve, test, webBuild } from './fixtures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const runtime = path.join(here, 'node_modules', 'scorm-again', 'dist', 'scorm12.min.js');
const manifestSchema = path.join(here, 'scorm_manifest.xsd');
const startValue = '189'; // 120/121/136: under the product one press finds it

function unzip(zipFile, folder) {
  execFileSync('python3', ['-m', 'zipfile', '-e', zipFile, folder]);
}

// xmllint's verdict on a manifest against SCORM 1.2's three schemas; it reads nothing from the net.
function validate(manifest) {
  return execFileSync('xmllint', ['--noout', '--nonet', '--schema', manifestSchema, manifest],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}

// The platform's page: the run-time as window.API, holding what it stored
// for the pupil before, and the package's launch file in a frame.
function platformPage(stored) {
  return `<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Lernplattform</title>
<script src="scorm12.min.js"></script>
<script>
window.API = new Scorm12API({ autocommit: false, lmsCommitUrl: false, logLevel: 5 });
window.API.loadFromJSON(${JSON.stringify(stored)}, '');
</script></head>
<body><iframe src="index.html" title="Farbsuche" style="width: 1200px; height: 760px"></iframe></body></html>`;
}

// Opens the platform's page; returns the lesson's frame once it is ready.
async function launch(page, site, stored) {
  writeFileSync(path.join(site.folder, 'lms.html'), platformPage(stored));
  await page.goto(`${site.url}lms.html`);
  const frame = page.frameLocator('iframe');
  await frame.locator('html[data-ready="true"]').waitFor();
  return frame;
}

// Leaves the lesson as a platform does, by taking its frame away; returns what
// the run-time holds then.
async function leave(page) {
  await page.evaluate(() => document.querySelector('iframe').remove());
  return page.evaluate(() => JSON.parse(JSON.stringify(window.API.cmi)));
}

async function findUnder(frame, caption) {
  await frame.getByRole('group', { name: 'Gleiche Farbe mit' })
    .getByRole('button', { name: caption, exact: true }).click();
  for (let i = 0; i < 200 && await control(frame, 'Command3').isVisible(); i++)
    await control(frame, 'Command3').click();
  await expect(control(frame, 'Label5')).toBeVisible();
}

test.describe('in a learning platform', () => {
  let folder;
  test.beforeAll(() => {
    folder = mkdtempSync(path.join(tmpdir(), 'farbsuche-lernplattform-'));
  });
  test.afterAll(() => rmSync(folder, { recursive: true, force: true }));

  test('the package the build made validates, and has no start value of its own', () => {
    const built = path.join(folder, 'gebaut');
    unzip(path.join(webBuild, 'split', 'farbsuche-scorm.zip'), built);
    expect(validate(path.join(built, 'imsmanifest.xml'))).toBe('');
    const manifest = readFileSync(path.join(built, 'imsmanifest.xml'), 'utf8');
    expect(manifest).not.toContain('datafromlms');
    expect(manifest).toContain('<imsmd:language>de</imsmd:language>');
    expect(readFileSync(path.join(built, 'index.html'), 'utf8'))
      .toBe(readFileSync(path.join(webBuild, 'single', 'farbsuche.html'), 'utf8'));
  });

  test('a teacher fixes a start value, a pupil works the lesson through and comes back to it',
    async ({ page, open, browser }, testInfo) => {
      // The teacher, on the served page: Startwert, then "Als Moodle-Paket speichern".
      await open();
      await openTools(page);
      await page.getByRole('button', { name: 'Startwert …' }).click();
      await page.getByRole('dialog', { name: 'Startwert' }).getByLabel('Startwert:').fill(startValue);
      const downloading = page.waitForEvent('download');
      await page.getByRole('button', { name: 'Als Moodle-Paket speichern' }).click();
      const download = await downloading;
      expect(download.suggestedFilename()).toBe('farbsuche-scorm.zip');
      const zipFile = path.join(folder, 'farbsuche-scorm.zip');
      await download.saveAs(zipFile);
      const unpacked = path.join(folder, 'paket');
      unzip(zipFile, unpacked);
      const manifestFile = path.join(unpacked, 'imsmanifest.xml');
      expect(validate(manifestFile)).toBe('');
      const launchData = /<adlcp:datafromlms>([^<]*)<\/adlcp:datafromlms>/
        .exec(readFileSync(manifestFile, 'utf8'))[1];
      expect(launchData).toBe(`startwert=${startValue}`);

      // The platform serves the package and hands the page its launch data.
      copyFileSync(runtime, path.join(unpacked, 'scorm12.min.js'));
      const server = await serve(unpacked);
      const site = { folder: unpacked, url: `http://127.0.0.1:${server.address().port}/` };
      const pupil = await browser.newPage({ viewport: { width: 1280, height: 900 } });
      const errors = [];
      pupil.on('pageerror', (error) => errors.push(error.message));
      try {
        const firstVisit = { launch_data: launchData, core: { entry: 'ab-initio', student_name: 'Muster, Erika' } };
        let frame = await launch(pupil, site, firstVisit);
        await expect(control(frame, 'Label3')).toHaveText(' 120 /  121 /  136');
        expect(await pupil.evaluate(() => window.API.cmi.core.lesson_status)).toBe('incomplete');
        for (const caption of ['Min: dr+dg+db', 'Min: dr²+dg²+db²', 'Min: dr * dg * db'])
          await findUnder(frame, caption);
        await frame.getByRole('button', { name: 'Antwort geben' }).click();
        const dialog = frame.getByRole('dialog', { name: 'Antwort geben' });
        await dialog.getByLabel('Min: dr * dg * db').check();
        const reason = 'Wenn ein Kanal stimmt, ist das Produkt 0 und nichts kommt mehr weiter.';
        await dialog.getByLabel('Warum? Ein oder zwei Sätze').fill(reason);
        await dialog.getByRole('button', { name: 'Antwort abschicken' }).click();
        await expect(dialog.locator('#answer-progress')).toHaveText(/^Geschafft/);
        const evidence = await dialog.locator('#answer-evidence p').allTextContents();
        await pupil.screenshot({ path: testInfo.outputPath('antwort-abgeschickt.png') });

        const stored = await leave(pupil);
        expect(stored.core.lesson_status).toBe('completed');
        expect(stored.core.score.raw).toBe('100');
        expect(stored.core.exit).toBe('suspend');
        expect(stored.core.session_time).toMatch(/^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/);
        expect(stored.comments).toBe(reason);
        expect(stored.interactions['0']).toMatchObject({
          id: 'schlechtestes-mass',
          type: 'choice',
          student_response: '3', // the third option, the product
          result: 'correct',
          correct_responses: { 0: { pattern: '3' } },
        });
        expect(stored.interactions['0'].time).toMatch(/^\d{2}:\d{2}:\d{2}$/);
        expect(stored.suspend_data.length).toBeLessThanOrEqual(4096);
        expect(stored.suspend_data).toMatch(new RegExp(`^farbsuche 1;startwert ${startValue};`));
        writeFileSync(testInfo.outputPath('lernplattform-daten.json'), JSON.stringify(stored, null, 2));

        // Next lesson: the platform hands back what it stored.
        frame = await launch(pupil, site, {
          launch_data: launchData,
          suspend_data: stored.suspend_data,
          core: { entry: 'resume', lesson_status: stored.core.lesson_status },
        });
        await expect(control(frame, 'Label3')).toHaveText(' 120 /  121 /  136');
        await expect(control(frame, 'Label5')).toBeVisible(); // found, as it was left
        await frame.getByRole('button', { name: 'Antwort geben' }).click();
        await expect(dialog.locator('#answer-evidence p')).toHaveText(evidence);
        await expect(dialog.getByLabel('Warum? Ein oder zwei Sätze')).toHaveValue(reason);
        await pupil.screenshot({ path: testInfo.outputPath('wieder-da.png') });
        const again = await leave(pupil);
        expect(again.core.lesson_status).toBe('completed');
        expect(again.interactions).toEqual({}); // the answer went once, the first time
        expect(errors).toEqual([]);
      } finally {
        await pupil.close();
        server.close();
      }
    });
});

// A platform that takes the page in but refuses one value, or does not take it
// in at all: the page says so in German, and the lesson goes on.
function refusingPlatform(initialises) {
  return `<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Lernplattform</title>
<script>
window.API = {
  error: '0',
  set: [],
  LMSInitialize() { this.error = ${initialises} ? '0' : '101'; return String(${initialises}); },
  LMSGetValue(element) { this.error = '0'; return element === 'cmi.core.lesson_status' ? 'not attempted' : ''; },
  LMSSetValue(element, value) {
    this.set.push(element);
    this.error = element === 'cmi.suspend_data' ? '405' : '0';
    return String(this.error === '0');
  },
  LMSCommit() { this.error = '0'; return 'true'; },
  LMSFinish() { this.error = '0'; return 'true'; },
  LMSGetLastError() { return this.error; },
  LMSGetErrorString(code) { return code === '405' ? 'Incorrect Data Type' : 'General Exception'; },
  LMSGetDiagnostic() { return ''; },
};
</script></head>
<body><iframe src="index.html" title="Farbsuche" style="width: 1200px; height: 760px"></iframe></body></html>`;
}

test('a platform that refuses a value or the page gets a German notice, and the lesson goes on',
  async ({ page }) => {
    const folder = mkdtempSync(path.join(tmpdir(), 'farbsuche-verweigert-'));
    copyFileSync(path.join(webBuild, 'single', 'farbsuche.html'), path.join(folder, 'index.html'));
    const server = await serve(folder);
    try {
      for (const [initialises, notice] of [
        [true, 'Die Lernplattform hat den Stand nicht gespeichert (Fehlernummer 405). Die '
          + 'Farbsuche läuft weiter; was die Lernplattform nicht annimmt, bleibt nur auf dieser '
          + 'Seite.'],
        [false, 'Die Lernplattform hat die Farbsuche nicht angemeldet. Die Farbsuche läuft, '
          + 'aber die Lernplattform erfährt nichts von ihr.'],
      ]) {
        writeFileSync(path.join(folder, 'lms.html'), refusingPlatform(initialises));
        await page.goto(`http://127.0.0.1:${server.address().port}/lms.html`);
        const frame = page.frameLocator('iframe');
        await frame.locator('html[data-ready="true"]').waitFor();
        await expect(frame.locator('#notice')).toHaveText(notice);
        await control(frame, 'Command3').click();
        await expect(control(frame, 'Label7')).toHaveText('2');
        if (!initialises) continue;
        // Said once: the press that hands the refused value over again says nothing.
        await expect(frame.locator('#notice')).toBeHidden();
        expect(await page.evaluate(() => window.API.set)).toContain('cmi.core.lesson_status');
      }
    } finally {
      server.close();
      rmSync(folder, { recursive: true, force: true });
    }
  });

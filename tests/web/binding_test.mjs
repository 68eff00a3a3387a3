// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The binding as the page's scripts see it, under Node.js: the layout table,
// the lesson, the start values and the stepwise comparison.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';

const split = path.join(process.env.FARBSUCHE_WEB_BUILD, 'split');
const FarbsucheCore = createRequire(import.meta.url)(path.join(split, 'farbsuche-core.js'));
const core = await FarbsucheCore({
  wasmBinary: readFileSync(path.join(split, 'farbsuche-core.wasm')),
});
const { Measure } = core;

test('the layout table names every control once, with the designed client area', () => {
  const layout = core.form1Layout();
  assert.equal(layout.title, 'Suche die schlechteste STRATEGIE !');
  assert.deepEqual(layout.clientArea, { left: 0, top: 0, width: 8292, height: 5964 });
  assert.equal(layout.twipsPerPixel, 15);
  const names = layout.controls.map((control) => control.name);
  assert.equal(new Set(names).size, 22);
  const command3 = layout.controls.find((control) => control.name === 'Command3');
  assert.deepEqual(command3.place, { left: 2400, top: 4920, width: 3972, height: 612 });
  assert.equal(command3.caption, 'Nächste Generation');
  const parent = layout.controls.find((control) => control.name === 'Picture1(0)');
  assert.equal(parent.accessibleName, 'Mittelfarbe');
  assert.equal(parent.border, true);
});

test('the fit factor is the smaller of the two ratios', () => {
  // 8292 / 15 = 552.8 and 5964 / 15 = 397.6 pixels at 100 %.
  assert.equal(core.fitFactor(1105.6, 10_000), 2);
  assert.equal(core.fitFactor(10_000, 198.8), 0.5);
});

test('start values: the whole range, and German lines for the rest', () => {
  for (const good of ['0', '4711', '18446744073709551615']) assert.equal(core.startValueProblem(good), '');
  const cases = [
    ['18446744073709551616', '„18446744073709551616“'],
    ['-1', '„-1“'],
    ['', '„“'],
    [' 7', '„ 7“'],
    ['x'.repeat(100), `„${'x'.repeat(40)}…“`],
  ];
  for (const [bad, quoted] of cases) {
    assert.equal(core.startValueProblem(bad),
      `Startwert: ${quoted} ist keine ganze Zahl (erlaubt: 0 bis 18446744073709551615)`);
  }
});

test('a lesson starts at mid-grey on its start value\'s target and counts its generations', () => {
  const lesson = new core.Lesson();
  assert.equal(lesson.startWithText('4711', Measure.SumOfDifferences), '');
  assert.deepEqual(lesson.target(), [61, 94, 123]);
  assert.deepEqual(lesson.member(0), [128, 128, 128]);
  assert.equal(lesson.generation(), 1);
  assert.equal(lesson.distance(), 67 + 34 + 5);
  assert.equal(lesson.memberCss(0), 'rgb(128, 128, 128)');
  lesson.nextGeneration(Measure.SumOfSquares);
  assert.equal(lesson.generation(), 2);
  assert.equal(lesson.bredUnder(), Measure.SumOfSquares);
  // The parent's own score under the measure it was bred under.
  const [r, g, b] = lesson.member(0);
  assert.equal(lesson.score(0), (r - 61) ** 2 + (g - 94) ** 2 + (b - 123) ** 2);
  lesson.delete();
});

test('a refused start value starts from the clock and says so', () => {
  const lesson = new core.Lesson();
  const problem = lesson.startWithText('<b>', Measure.SumOfDifferences);
  const clockValue = problem.match(/^Startwert: „<b>“ ist keine ganze Zahl .*Die Suche beginnt mit Startwert (\d+)\.$/)[1];
  assert.equal(lesson.startValue(), clockValue);
  assert.ok(Number(clockValue) < 1_000_000);
  lesson.delete();
});

test('the first search is the first run, whatever its start value', () => {
  const lesson = new core.Lesson();
  lesson.startWithText('0', Measure.SumOfDifferences);
  const rows = lesson.historyCsv().trimEnd().split('\n').slice(1);
  assert.deepEqual(rows.map((row) => row.split(',')[0]), ['1']);
  lesson.delete();
});

test('the same colour again is a further run of the same history', () => {
  const lesson = new core.Lesson();
  lesson.startWithText('4711', Measure.SumOfDifferences);
  lesson.nextGeneration(Measure.SumOfDifferences);
  lesson.restartSameColour(Measure.SumOfDifferences);
  assert.deepEqual(lesson.member(0), [128, 128, 128]);
  assert.equal(lesson.generation(), 1);
  const rows = lesson.historyCsv().trimEnd().split('\n').slice(1);
  assert.deepEqual(rows.map((row) => row.split(',')[0]), ['1', '1', '2']);
  lesson.startWithText('4712', Measure.SumOfDifferences);
  assert.equal(lesson.historyCsv().trimEnd().split('\n').length, 2);
  lesson.delete();
});

test('a comparison advances a slice at a time and reports only when done', () => {
  const comparison = new core.Comparison(10, 50, '7');
  assert.equal(comparison.total(), 30);
  assert.equal(comparison.advance(12), 12);
  assert.equal(comparison.result().table, '');
  assert.equal(comparison.advance(1000), 30);
  const result = comparison.result();
  assert.equal(result.startValue, '7');
  assert.match(result.table, /← schlechteste/);
  assert.equal(comparison.searchesCsv().trimEnd().split('\n').length, 1 + 30);
  assert.match(result.finished, /^Fertig mit Startwert 7\. Am schlechtesten schneidet .* ab\.$/);
  comparison.delete();
});

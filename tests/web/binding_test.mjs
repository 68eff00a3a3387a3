// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The binding as the page's scripts see it, under Node.js: the layout table,
// the lesson's frame, the start values, the stepwise comparison, and that every
// object the core returns matches its description in core_types.js.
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

// A file's bytes as its text, a byte order mark kept.
const text = (bytes) => new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes);

// The property names of each typedef in core_types.js.
function describedTypes() {
  const source = readFileSync(new URL('../../web/page/core_types.js', import.meta.url), 'utf8');
  const types = {};
  for (const block of source.split('/**').slice(1)) {
    const name = block.match(/@typedef \{object\} (\w+)/)?.[1];
    if (name) types[name] = [...block.matchAll(/@property \{[^}]+\} (\w+)/g)].map((m) => m[1]);
  }
  return types;
}

function labelText(frame, name) {
  const index = core.form1Layout().controls.findIndex((control) => control.name === name);
  return frame.controls[index].text;
}

// What each described type is, found in the core's answers by hand: the key
// is the typedef's name in core_types.js.
function everyReturnedObject() {
  const lesson = new core.Lesson();
  const started = lesson.startWithText('4711');
  const noAnswer = started.answer;
  const drafted = lesson.draftAnswer(core.Measure.ProductOfDifferences, 'Es bleibt stecken.');
  const comparison = new core.Comparison(1, 5, '7');
  comparison.advance(10);
  const layout = core.form1Layout();
  const guide = core.guide();
  const texts = core.texts();
  const returned = {
    LessonChange: started,
    Outcome: started.outcome,
    LessonFrame: started.frame,
    ControlFrame: started.frame.controls[0],
    MemberFrame: started.frame.members[0],
    RgbTriple: started.frame.target,
    AnswerStep: noAnswer,
    GivenAnswer: drafted.answer.answer,
    Form1Layout: layout,
    ControlLayout: layout.controls[0],
    TwipsRect: layout.clientArea,
    Arrangement: core.arrangementFor(600, 400),
    SpokenLanguage: core.speakFirstOf(['de']),
    Limits: core.limits(),
    Pace: core.paces()[0],
    Texts: texts,
    ToolCaptions: texts.captions,
    GuideBlock: guide.find((block) => block.kind === 'list'),
    GuideRun: guide[0].runs[0],
    HistoryColour: lesson.historyColours()[0],
    ComparisonResult: comparison.result(),
    SummaryTable: comparison.result().tableCells,
  };
  assert.equal(noAnswer.answer, null);
  comparison.delete();
  lesson.delete();
  return returned;
}

test('every object the core returns has the properties its description names', () => {
  const types = describedTypes();
  const returned = everyReturnedObject();
  assert.deepEqual(Object.keys(returned).sort(), Object.keys(types).sort());
  for (const [name, value] of Object.entries(returned))
    assert.deepEqual(Object.keys(value).sort(), [...types[name]].sort(), name);
});

// A property renamed in the core but not in core_types.js, or the reverse,
// fails above; a nested object of the wrong type fails here.
test('nested objects are of the types their description names', () => {
  const types = describedTypes();
  const returned = everyReturnedObject();
  const nested = [
    ['LessonChange', 'frame', 'LessonFrame'], ['LessonChange', 'answer', 'AnswerStep'],
    ['LessonChange', 'outcome', 'Outcome'], ['Form1Layout', 'narrowClientArea', 'TwipsRect'],
    ['ControlLayout', 'narrowPlace', 'TwipsRect'], ['Texts', 'captions', 'ToolCaptions'],
  ];
  for (const [outer, property, inner] of nested)
    assert.deepEqual(Object.keys(returned[outer][property]).sort(), [...types[inner]].sort(), `${outer}.${property}`);
  for (const control of returned.Form1Layout.controls)
    assert.deepEqual(Object.keys(control).sort(), [...types.ControlLayout].sort(), control.name);
  for (const item of returned.GuideBlock.items[0])
    assert.deepEqual(Object.keys(item).sort(), [...types.GuideRun].sort());
});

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

test('the area is shown as designed at the smaller of the two ratios, stacked on a phone', () => {
  // 8292 / 15 = 552.8 and 5964 / 15 = 397.6 pixels at 100 %.
  assert.deepEqual(core.arrangementFor(1105.6, 10_000), { narrow: false, factor: 2 });
  assert.deepEqual(core.arrangementFor(10_000, 198.8), { narrow: false, factor: 0.5 });
  // Stacked, 4944 / 15 = 329.6 pixels wide.
  assert.deepEqual(core.arrangementFor(329.6, 10_000), { narrow: true, factor: 1 });
});

test('start values: 0 to 2^53 - 1, and one German sentence for the rest', () => {
  for (const good of ['0', '4711', '9007199254740991'])
    assert.deepEqual(core.checkStartValue(good), { accepted: true, why: '' });
  const rule = 'Ein Startwert ist eine ganze Zahl von 0 bis 9007199254740991.';
  assert.equal(core.texts().startValueRule, rule);
  const cases = [
    ['9007199254740992', '„9007199254740992“'],
    ['18446744073709551616', '„18446744073709551616“'],
    ['-1', '„-1“'],
    ['', '„“'],
    [' 7', '„ 7“'],
    ['x'.repeat(100), `„${'x'.repeat(40)}…“`],
  ];
  for (const [bad, quoted] of cases)
    assert.deepEqual(core.checkStartValue(bad),
      { accepted: false, why: `${quoted} ist kein Startwert. ${rule}` });
});

test('the answer step carries what a learning platform records', () => {
  const lesson = new core.Lesson();
  lesson.startWithText('4711');
  const wrong = lesson.draftAnswer(Measure.SumOfSquares, 'Zu langsam.').answer;
  assert.deepEqual([wrong.givenChoice, wrong.correctChoice, wrong.correct, wrong.score],
    ['2', '3', false, 0]);
  const early = lesson.sendAnswer(Measure.ProductOfDifferences, 'Es bleibt stecken.');
  assert.equal(early.outcome.accepted, false);
  assert.equal(early.answer.canSend, false);
  for (const measure of [Measure.SumOfDifferences, Measure.SumOfSquares, Measure.ProductOfDifferences]) {
    let { frame } = lesson.restartSameColourUnder(measure);
    while (frame.stepsOn) ({ frame } = lesson.nextGeneration());
  }
  const sent = lesson.sendAnswer(Measure.ProductOfDifferences, 'Es bleibt stecken.');
  assert.deepEqual(sent.outcome, { accepted: true, why: '' });
  assert.deepEqual([sent.answer.givenChoice, sent.answer.correct, sent.answer.score], ['3', true, 100]);
  assert.deepEqual(lesson.draftAnswer(Measure.SumOfSquares, 'Doch nicht.').outcome, { accepted: false,
    why: 'Die Antwort ist schon abgeschickt und lässt sich nicht mehr ändern.' });
  lesson.delete();
});

test('the keys of the faces, by the lesson\'s kinds', () => {
  const { PressesButton, Modifier, Other } = core.KeyKind;
  assert.equal(core.foundFaceTakesKey(PressesButton, false, 999), false);
  assert.equal(core.foundFaceTakesKey(PressesButton, false, Infinity), true);
  assert.equal(core.foundFaceTakesKey(Other, true, 0), true);
  assert.deepEqual([PressesButton, Modifier, Other].map((kind) => core.endsStepping(kind)), [true, false, true]);
});

test('the paces come from the core, the starting one marked', () => {
  assert.deepEqual(core.paces().map((pace) => [pace.perSecond, pace.text, pace.starting]), [
    [1, '1 Schritt je Sekunde', false],
    [2, '2 Schritte je Sekunde', true],
    [4, '4 Schritte je Sekunde', false],
    [10, '10 Schritte je Sekunde', false],
  ]);
});

test('a lesson starts at mid-grey on its start value\'s target and counts its generations', () => {
  const lesson = new core.Lesson();
  const started = lesson.startWithText('4711');
  assert.deepEqual(started.outcome, { accepted: true, why: '' });
  let { frame } = started;
  assert.deepEqual(frame.target, { red: 61, green: 94, blue: 123 });
  assert.equal(labelText(frame, 'Label3'), ' 61 /  94 /  123');
  assert.equal(labelText(frame, 'Label4'), ' 128 /  128 /  128');
  assert.equal(frame.generation, 1);
  assert.equal(frame.distance, 67 + 34 + 5);
  assert.equal(frame.announcement, 'Generation 1, Abstand 106.');
  lesson.choose(Measure.SumOfSquares);
  frame = lesson.nextGeneration().frame;
  assert.equal(frame.generation, 2);
  assert.equal(frame.bredUnder, Measure.SumOfSquares);
  // The parent 121/126/113 scored under the measure it was bred under.
  assert.equal(frame.members[0].score, 60 ** 2 + 32 ** 2 + 10 ** 2);
  assert.equal(frame.members[0].scoreText, '4724'); // four digits stay together
  lesson.delete();
});

test('a refused start value starts a new colour and says so', () => {
  const lesson = new core.Lesson();
  const { outcome, frame } = lesson.startWithText('<b>');
  assert.equal(outcome.accepted, false);
  const clockValue = outcome.why.match(/^„<b>“ ist kein Startwert\. .* Die Suche beginnt mit Startwert (\d+)\.$/)[1];
  assert.equal(frame.startValue, clockValue);
  assert.ok(Number(clockValue) < 1_000_000);
  lesson.delete();
});

test('the same colour again is a further run, and a new colour keeps the old ones', () => {
  const lesson = new core.Lesson();
  lesson.startWithText('4711');
  lesson.nextGeneration();
  const { frame } = lesson.restartSameColour();
  assert.equal(labelText(frame, 'Label4'), ' 128 /  128 /  128');
  assert.equal(frame.generation, 1);
  const rows = text(lesson.historyCsv(false)).trimEnd().split('\n').slice(1);
  assert.deepEqual(rows.map((row) => row.split(',')[0]), ['1', '1', '2']);
  lesson.startWithText('4712');
  const all = text(lesson.historyCsv(false)).trimEnd().split('\n').slice(1);
  assert.deepEqual(all.map((row) => row.split(',').at(-1)), ['4711', '4711', '4711', '4712']);
  assert.match(text(lesson.historyCsv(true)), /^\uFEFFLauf;Generation;Maß;/);
  const colours = lesson.historyColours();
  assert.deepEqual(colours.map((colour) => colour.startValue), ['4711', '4712']);
  assert.equal(colours[0].text, 'Zielfarbe 61 / 94 / 123, Startwert 4711');
  assert.match(lesson.historySvg(0), /Startwert 4711</);
  lesson.delete();
});

test('a comparison advances a slice at a time and reports only when done', () => {
  const comparison = new core.Comparison(10, 50, '7');
  assert.equal(comparison.total(), 30);
  assert.equal(comparison.advance(12), 12);
  assert.deepEqual(comparison.result().tableCells.rows, []);
  assert.equal(comparison.advance(1000), 30);
  const result = comparison.result();
  assert.equal(result.startValue, '7');
  assert.equal(result.tableCells.worstMark, '← schlechteste');
  assert.equal(result.tableCells.rows.length, 3);
  assert.equal(text(comparison.searchesCsvHeader(false)).trimEnd().split('\n').length, 1);
  assert.match(text(comparison.searchesCsvHeader(true)), /^\uFEFFMaß;Lauf;Startwert;/);
  // Pieces beyond the end are cut at the end: 27 + 3 lines, then none.
  assert.equal(text(comparison.searchesCsvLines(0, 27, false)).split('\n').length, 27 + 1);
  assert.equal(text(comparison.searchesCsvLines(27, 10, false)).split('\n').length, 3 + 1);
  assert.equal(text(comparison.searchesCsvLines(30, 10, false)), '');
  assert.match(text(result.summaryCsv), /^\uFEFFMaß;Suchen;/);
  assert.match(text(result.summaryCsvForPrograms), /^messung,suchen,/);
  assert.match(result.finished, /^Fertig mit 10 Suchen je Maß, höchstens 50 Generationen je Suche, Startwert 7\. Am schlechtesten schneidet .* ab\.$/);
  comparison.delete();
});

// The WebAssembly's long has 32 bits; a start value has up to 53.
test('a kept lesson comes back on the largest start value', () => {
  const lesson = new core.Lesson();
  lesson.startWithText('9007199254740991');
  const left = lesson.nextGeneration();
  const again = new core.Lesson();
  assert.equal(again.resume(left.kept), true);
  const resumed = again.change().frame;
  assert.equal(resumed.startValue, '9007199254740991');
  assert.equal(resumed.generation, 2);
  assert.deepEqual(resumed.target, left.frame.target);
  again.delete();
  lesson.delete();
});

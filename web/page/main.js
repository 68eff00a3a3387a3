// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the page: loads the core, builds the client area, begins a search on
// the address's start value or one from the clock, and wires every control.

import { buildClientArea, placeClientArea } from './client_area.js';
import { ComparisonView } from './comparison_view.js';
import { download, openDialog, showSvg } from './dialogs.js';
import { LessonView } from './lesson_view.js';
import { addressWithStartValue, startValueInAddress } from './start_value.js';
import { Stepper } from './stepping.js';

const $ = (id) => document.getElementById(id);
const servedOverHttp = location.protocol === 'http:' || location.protocol === 'https:';

function showNotice(text) {
  $('notice').textContent = text;
  $('notice').hidden = !text;
}

// Keeps the address on the current start value, so that it can be shared.
function rememberStartValue(lesson) {
  history.replaceState(null, '', addressWithStartValue(location.href, lesson.startValue()));
}

// The client area at the largest factor that fits the stage.
function fitToStage(core, area, controls, layout) {
  const place = () => {
    const stage = $('stage');
    placeClientArea(area, controls, layout, core.fitFactor(stage.clientWidth, stage.clientHeight));
  };
  new ResizeObserver(place).observe($('stage'));
  place();
}

// The Anleitung from the core's text, as elements: no text of it is markup.
function fillGuide(core) {
  const tags = { title: 'h3', heading: 'h3', paragraph: 'p', item: 'li' };
  const guide = $('guide-text');
  let list = null;
  for (const block of core.guide()) {
    const element = document.createElement(tags[block.kind]);
    for (const run of block.runs) {
      const part = run.strong ? document.createElement('strong') : document.createTextNode('');
      part.textContent = run.text;
      element.append(part);
    }
    if (block.kind !== 'item') {
      list = null;
      guide.append(element);
      continue;
    }
    if (!list) guide.append(list = document.createElement('ul'));
    list.append(element);
  }
}

function wireStartValueDialog(core, lesson, view, begin) {
  const input = $('start-value-input');
  const problem = $('start-value-problem');
  const link = $('share-link');
  const showLink = () => {
    const value = input.value.trim();
    const address = core.startValueProblem(value) ? location.href
      : addressWithStartValue(location.href, value);
    link.href = address;
    link.textContent = address;
  };
  input.oninput = showLink;
  $('open-start-value').onclick = () => {
    input.value = lesson.startValue();
    problem.hidden = true;
    showLink();
    openDialog($('start-value-dialog'));
  };
  $('start-value-ok').onclick = () => {
    const text = core.startValueProblem(input.value.trim());
    problem.textContent = text;
    problem.hidden = !text;
    if (text) {
      view.say(text);
      return;
    }
    $('start-value-dialog').close();
    begin(() => lesson.startWithText(input.value.trim(), view.selectedMeasure()));
  };
}

function wireHistory(lesson) {
  const name = () => `farbsuche-verlauf-${lesson.startValue()}`;
  $('open-history').onclick = () => {
    showSvg($('history-plot'), lesson.historySvg());
    openDialog($('history-dialog'));
  };
  $('history-csv').onclick = () => download(`${name()}.csv`, lesson.historyCsv(), 'text/csv');
  $('history-svg').onclick = () => download(`${name()}.svg`, lesson.historySvg(), 'image/svg+xml');
}

// "Automatisch weiter", which stops when found, when stuck for good (and says
// why) or when the user takes over.
function createStepper(lesson, view, area) {
  return new Stepper(area, () => {
    lesson.nextGeneration(view.selectedMeasure());
    view.show();
    if (lesson.isFound()) return 'found';
    const stuck = lesson.bredUnder() === view.selectedMeasure() && lesson.isStuck();
    return stuck ? lesson.stuckReason() : '';
  }, (running, reason) => {
    $('automatic').checked = running;
    if (reason) {
      showNotice(reason);
      view.say(reason);
    }
  });
}

// "Quit" ends the lesson: a page cannot close its tab, so it offers to begin again.
function wireQuit(controls, area, stepper, beginAgain) {
  const around = [document.querySelector('.tools'), $('status-line'), area];
  controls.Command2.onclick = () => {
    stepper.setRunning(false);
    for (const part of around) part.hidden = true;
    $('ended').hidden = false;
    $('begin-again').focus();
  };
  $('begin-again').onclick = () => {
    $('ended').hidden = true;
    for (const part of around) part.hidden = false;
    beginAgain();
    controls.Command3.focus();
  };
}

function wireTools(core, lesson, view, stepper, begin) {
  $('same-colour').onclick = () => begin(() => lesson.restartSameColour(view.selectedMeasure()));
  $('show-scores').onchange = (event) => {
    view.setScoresShown(event.target.checked);
    view.say(lesson.announcement(view.scoresShown));
  };
  $('automatic').onchange = (event) =>
    stepper.setRunning(event.target.checked && !lesson.isFound());
  $('pace').onchange = (event) => stepper.setPace(Number(event.target.value));
  wireStartValueDialog(core, lesson, view, begin);
  wireHistory(lesson);
  const comparison = new ComparisonView(core, (text) => view.say(text), servedOverHttp);
  $('open-comparison').onclick = () => comparison.open(lesson.startValue());
  $('open-guide').onclick = () => {
    if (!$('guide-text').hasChildNodes()) fillGuide(core);
    openDialog($('guide-dialog'));
  };
}

async function start() {
  const core = await globalThis.farbsucheCoreLoading;
  const layout = core.form1Layout();
  document.title = layout.title;
  const area = $('form1');
  const controls = buildClientArea(area, layout);
  controls.Option1.querySelector('input').checked = true;
  fitToStage(core, area, controls, layout);

  const lesson = new core.Lesson();
  const view = new LessonView(core, lesson, controls,
    { stage: $('stage'), area, statusLine: $('status-line'), announcer: $('announcer') });
  const stepper = createStepper(lesson, view, area);
  // Every new search: start it, keep the address on it, show it.
  const begin = (startSearch) => {
    stepper.setRunning(false);
    showNotice(startSearch() || '');
    rememberStartValue(lesson);
    view.show();
  };
  const fromClock = () => begin(() => lesson.startFromClock(view.selectedMeasure()));

  const addressValue = startValueInAddress(location.href);
  if (addressValue === null) fromClock();
  else begin(() => lesson.startWithText(addressValue, view.selectedMeasure()));

  controls.Command3.onclick = () => {
    lesson.nextGeneration(view.selectedMeasure());
    view.show();
  };
  controls.Command1.onclick = fromClock;
  wireQuit(controls, area, stepper, fromClock);
  area.addEventListener('change', () => view.showRuleNote());
  wireTools(core, lesson, view, stepper, begin);

  if (!lesson.isFound()) controls.Command3.focus();
  requestAnimationFrame(() => performance.mark('farbsuche-grid-painted'));
  document.documentElement.dataset.ready = 'true';
  // After the first grid, so that keeping the files for offline use does not
  // slow down the start.
  if (servedOverHttp && 'serviceWorker' in navigator)
    navigator.serviceWorker.register('service_worker.js');
}

start();

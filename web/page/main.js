// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the page: loads the core, builds the client area, begins a search on
// the address's start value or a new colour, and wires every control to the
// lesson, whose frame the view then draws.

import { AnswerView } from './answer_view.js';
import { buildClientArea, placeClientArea } from './client_area.js';
import { ComparisonView } from './comparison_view.js';
import { download, openDialog, showSvg } from './dialogs.js';
import { byId } from './elements.js';
import { LessonView } from './lesson_view.js';
import { Platform } from './platform.js';
import { packageWithStartValue } from './scorm_package.js';
import { addressWithStartValue, startValueInAddress } from './start_value.js';
import { Stepper } from './stepping.js';

const servedOverHttp = location.protocol === 'http:' || location.protocol === 'https:';
// The served page's modules are files of their own; the single file's are
// inline, and it has no files beside it: no service worker, no package.
const servedAsFiles = import.meta.url.endsWith('.js');

// The notice area; empty text hides it.
function showNotice(text) {
  byId('notice').textContent = text;
  byId('notice').hidden = !text;
}

// The notice, and the live region with it, so that a screen reader hears what a
// sighted pupil reads.
function tellNotice(text) {
  showNotice(text);
  if (text) byId('announcer').textContent = text;
}

// Keeps the address on the current start value, so that it can be shared.
function rememberStartValue(frame) {
  history.replaceState(null, '', addressWithStartValue(location.href, frame.startValue));
}

// The client area at the largest factor that fits the stage, stacked where
// the stage is too narrow for the design.
function fitToStage(core, area, controls, layout) {
  const place = () => {
    const stage = byId('stage');
    placeClientArea(area, controls, layout, core.arrangementFor(stage.clientWidth, stage.clientHeight));
  };
  new ResizeObserver(place).observe(byId('stage'));
  place();
}

// The Anleitung from the core's text, as elements: no text of it is markup.
function fillGuide(core) {
  const tags = { title: 'h3', heading: 'h3', paragraph: 'p', item: 'li' };
  const guide = byId('guide-text');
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

// "Als Moodle-Paket speichern": the package for the school's learning platform,
// every pupil's lesson on the start value entered.
function wirePackageSaving(core, view, input, showProblem) {
  const button = byId('save-package');
  button.hidden = !servedAsFiles;
  button.onclick = async () => {
    const value = input.value.trim();
    const problem = core.startValueProblem(value);
    showProblem(problem);
    if (problem) return;
    try {
      download('farbsuche-scorm.zip', await packageWithStartValue(value), 'application/zip');
      view.say(`Das Moodle-Paket mit Startwert ${value} ist gespeichert.`);
    } catch {
      showProblem('Das Moodle-Paket ließ sich nicht holen. Ist die Seite ohne Verbindung zum '
        + 'Server, lade sie neu, sobald sie wieder eine hat.');
    }
  };
}

function wireStartValueDialog(core, lesson, view, begin) {
  const input = byId('start-value-input');
  const problem = byId('start-value-problem');
  const link = byId('share-link');
  byId('start-value-explanation').textContent =
    `${core.texts().startValueExplanation} ${core.texts().startValueRule}`;
  const showLink = () => {
    const value = input.value.trim();
    const address = core.startValueProblem(value) ? location.href
      : addressWithStartValue(location.href, value);
    link.href = address;
    link.textContent = address;
  };
  input.oninput = showLink;
  showLink(); // a link is never empty, even in the closed dialog
  byId('open-start-value').onclick = () => {
    input.value = view.frame.startValue;
    problem.hidden = true;
    showLink();
    openDialog(byId('start-value-dialog'));
  };
  const showProblem = (text) => {
    problem.textContent = text;
    problem.hidden = !text;
    if (text) view.say(text);
  };
  // "Beginnen" is the form's one submit button, so Enter in the field begins too.
  byId('start-value-form').onsubmit = (event) => {
    event.preventDefault();
    const text = core.startValueProblem(input.value.trim());
    showProblem(text);
    if (text) return;
    byId('start-value-dialog').close();
    begin(() => lesson.startWithText(input.value.trim()));
  };
  wirePackageSaving(core, view, input, showProblem);
}

// Verlauf: the current colour's runs, or those of a colour searched earlier.
function wireHistory(lesson) {
  const choice = byId('history-colour');
  let colours = [];
  const name = () => `farbsuche-verlauf-${colours[Number(choice.value)].startValue}`;
  const shown = () => lesson.historySvg(Number(choice.value));
  byId('open-history').onclick = () => {
    colours = lesson.historyColours();
    choice.replaceChildren(
      ...colours.map((colour, index) => new Option(colour.text, String(index))));
    choice.value = String(colours.length - 1);
    showSvg(byId('history-plot'), shown());
    openDialog(byId('history-dialog'));
  };
  choice.onchange = () => showSvg(byId('history-plot'), shown());
  byId('history-csv').onclick = () => download(`${name()}.csv`,
    lesson.historyCsv(byId('history-csv-form').value === 'spreadsheets'), 'text/csv');
  byId('history-svg').onclick = () => download(`${name()}.svg`, shown(), 'image/svg+xml');
}

// "Automatisch weiter" at the core's paces; it stops where the lesson says, and
// the notice says why when the search cannot move.
function createStepper(core, lesson, view, area) {
  const pace = byId('pace');
  for (const choice of core.paces()) {
    const option = new Option(choice.text, String(choice.perSecond), false, choice.starting);
    pace.append(option);
  }
  // The lesson's announcement of a stop says why already; the notice shows it
  // until the next generation.
  const stepper = new Stepper(area, Number(pace.value), () => {
    const goesOn = lesson.step();
    view.show();
    showNotice(view.frame.stuckNote);
    return goesOn;
  }, (running) => {
    byId('automatic').checked = running;
  });
  pace.onchange = () => stepper.setPace(Number(pace.value));
  return stepper;
}

// "Quit" ends the lesson: a page cannot close its tab, so it offers to begin again.
function wireQuit(controls, area, stepper, beginAgain) {
  const around = [document.querySelector('.tools'), byId('tools-toggle'), byId('status-line'), area];
  controls.Command2.onclick = () => {
    stepper.setRunning(false);
    for (const part of around) part.hidden = true;
    byId('ended').hidden = false;
    byId('begin-again').focus();
  };
  byId('begin-again').onclick = () => {
    byId('ended').hidden = true;
    for (const part of around) part.hidden = false;
    beginAgain();
    controls.Command3.focus();
  };
}

// "Gleiche Farbe mit …": one button per option, captioned as it is.
function wireSameColourUnder(layout, lesson, begin) {
  for (const control of layout.controls.filter((each) => each.kind === 'option').reverse()) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = control.caption;
    button.onclick = () => begin(() => lesson.restartSameColourUnder(control.measure));
    byId('same-colour-under').append(' ', button);
  }
}

// Keys still meant for "Nächste Generation" must not press the found face's
// buttons, which take the focus: none for a moment after the find, held keys
// never. Space presses a button when it is let go, so its release is kept too.
function guardFoundFace(core, view, controls) {
  const kept = new Set();
  for (const button of [controls.Command1, controls.Command2]) {
    button.addEventListener('keydown', (event) => {
      if (event.key !== ' ' && event.key !== 'Enter') return;
      if (!core.foundFaceTakesKey(event.repeat, performance.now() - view.foundAt)) {
        event.preventDefault();
        kept.add(event.key);
      }
    });
    button.addEventListener('keyup', (event) => {
      if (kept.delete(event.key)) event.preventDefault();
    });
  }
}

// "Vollbild": the page on the whole screen, the lesson as large as fits; Esc
// leaves it, as the browser says.
function wireFullScreen() {
  const button = byId('full-screen');
  button.hidden = !document.fullscreenEnabled;
  button.onclick = () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  };
  document.addEventListener('fullscreenchange', () => {
    button.setAttribute('aria-pressed', String(Boolean(document.fullscreenElement)));
  });
}

// On a narrow window, or one zoomed in, the tools fold behind one button in a
// corner, so that the lesson keeps the whole height; a tool that opens
// something, or Esc, folds them again.
function wireFoldedTools() {
  const toggle = byId('tools-toggle');
  const tools = byId('tools');
  const show = (open) => {
    tools.classList.toggle('open', open);
    toggle.setAttribute('aria-expanded', String(open));
  };
  toggle.onclick = () => show(!tools.classList.contains('open'));
  tools.addEventListener('click', (event) => {
    if (event.target.closest('button')) show(false);
  });
  tools.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || !tools.classList.contains('open')) return;
    show(false);
    toggle.focus();
  });
}

function wireTools(core, lesson, view, stepper, begin) {
  byId('same-colour').onclick = () => begin(() => lesson.restartSameColour());
  wireSameColourUnder(view.layout, lesson, begin);
  byId('show-scores').onchange = (event) => {
    lesson.showScores(event.target.checked);
    view.show();
  };
  byId('automatic').onchange = (event) =>
    stepper.setRunning(event.target.checked && !view.frame.found);
  wireStartValueDialog(core, lesson, view, begin);
  wireHistory(lesson);
  const comparison = new ComparisonView(core, (text) => view.say(text), tellNotice,
    servedOverHttp, (done) => lesson.noteComparison(done));
  byId('open-comparison').onclick = () => comparison.open(view.frame.startValue);
  byId('open-guide').onclick = () => {
    if (!byId('guide-text').hasChildNodes()) fillGuide(core);
    openDialog(byId('guide-dialog'));
  };
}

// The lesson goes on where the pupil left it on the platform; else it begins on
// the start value the teacher fixed in the package, the address's, or a new
// colour. Returns what to tell when the platform's kept lesson was unreadable.
function beginWhereLeft(lesson, view, platform, begin, newColour) {
  const kept = platform?.keptLesson();
  if (kept && lesson.resume(kept)) {
    view.show();
    rememberStartValue(view.frame);
    return '';
  }
  const startValue = platform?.fixedStartValue() ?? startValueInAddress(location.href);
  if (startValue === null) newColour();
  else begin(() => lesson.startWithText(startValue));
  return kept ? 'Der Stand vom letzten Mal ließ sich nicht lesen; die Suche beginnt neu.' : '';
}

function startLesson(core) {
  const layout = core.form1Layout();
  document.title = layout.title;
  const area = byId('form1');
  const controls = buildClientArea(area, layout);
  controls.Option1.querySelector('input').checked = true;

  const lesson = new core.Lesson();
  // What the platform says before the lesson shows waits until it does.
  let shown = false;
  let waitingNotice = '';
  const platform = Platform.connect((text) => {
    if (shown) tellNotice(text);
    else waitingNotice = text;
  });
  const answer = new AnswerView(core, lesson, layout, (text) => view.say(text),
    () => platform?.keep(lesson));
  const view = new LessonView(lesson, layout, controls, {
    stage: byId('stage'),
    area,
    statusLine: byId('status-line'),
    announcer: byId('announcer'),
    afterShow: () => {
      // The answer's progress follows every run.
      if (answer.e.dialog.open) answer.show();
      platform?.shown(lesson, view.frame);
    },
  });
  const stepper = createStepper(core, lesson, view, area);
  // Every new search: start it, show it, tell why a start value was refused,
  // keep the address on it.
  const begin = (startSearch) => {
    stepper.setRunning(false);
    const problem = startSearch() || '';
    view.show();
    tellNotice(problem);
    rememberStartValue(view.frame);
  };
  const newColour = () => begin(() => lesson.newColour());

  const notReadBack = beginWhereLeft(lesson, view, platform, begin, newColour);
  if (notReadBack) waitingNotice = notReadBack;
  shown = true;
  // After what the start said, if anything.
  if (waitingNotice) tellNotice([byId('notice').textContent, waitingNotice].filter(Boolean).join(' '));
  if (platform) {
    platform.begin(lesson);
    byId('answer-dialog').addEventListener('close', () => platform.keep(lesson, { commit: true }));
    addEventListener('pagehide', () => platform.finish(lesson));
  }

  controls.Command3.onclick = () => {
    lesson.nextGeneration();
    showNotice('');
    view.show();
  };
  controls.Command1.onclick = newColour;
  wireQuit(controls, area, stepper, newColour);
  area.addEventListener('change', () => {
    lesson.choose(view.selectedMeasure());
    view.show();
  });
  wireTools(core, lesson, view, stepper, begin);
  wireFoldedTools();
  // Placed once the tools are whole, which decides the stage's size.
  fitToStage(core, area, controls, layout);
  guardFoundFace(core, view, controls);
  wireFullScreen();
  // The lesson is whole: it shows, and the focus goes where the next step is.
  document.documentElement.dataset.ready = 'true';
  (view.frame.found ? controls.Command1 : controls.Command3).focus();
}

async function start() {
  let core;
  try {
    // Undefined when the core's script itself did not load.
    core = await globalThis.farbsucheCoreLoading;
    if (!core) throw new Error('no core');
  } catch {
    // The tools need the core too; the notice says what to do.
    document.querySelector('.tools').hidden = true;
    byId('tools-toggle').hidden = true;
    tellNotice('Farbsuche konnte nicht geladen werden. Bitte die Seite neu laden; hilft das '
      + 'nicht, kann dieser Browser sie nicht ausführen.');
    document.documentElement.dataset.ready = 'failed';
    return;
  }
  startLesson(core);
  requestAnimationFrame(() => performance.mark('farbsuche-grid-painted'));
  // After the first grid, so that keeping the files for offline use does not
  // slow down the start.
  if (servedOverHttp && servedAsFiles && 'serviceWorker' in navigator)
    navigator.serviceWorker.register('service_worker.js');
}

start();

// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the page: loads the core, builds the client area, makes the lesson and
// begins where the pupil left it. Each tool is a module of its own, handed its
// elements here; this module only wires them together.

import { AnswerView } from './answer_view.js';
import { buildClientArea, fitClientArea } from './client_area.js';
import { ComparisonView } from './comparison_view.js';
import { byId, byIds, fillTexts } from './elements.js';
import { speakPreferredLanguage, translateMarkup } from './words.js';
import { FoldedTools } from './folded_tools.js';
import { FoundFaceGuard } from './found_face_guard.js';
import { FullScreen } from './full_screen.js';
import { GuideView } from './guide_view.js';
import { HistoryView } from './history_view.js';
import { LessonControls } from './lesson_controls.js';
import { beginWhereLeft } from './lesson_start.js';
import { LessonView } from './lesson_view.js';
import { Notice } from './notice.js';
import { BrowserKeeping } from './browser_keeping.js';
import { Platform } from './platform.js';
import { QuitView } from './quit_view.js';
import { addressWithStartValue } from './start_value.js';
import { StartValueDialog } from './start_value_dialog.js';
import { SteppingControls } from './stepping_controls.js';
import { Toolbar } from './toolbar.js';

const servedOverHttp = location.protocol === 'http:' || location.protocol === 'https:';
// The served page's modules are files of their own; the single file's are
// inline, and it has no files beside it: no service worker, no package.
const servedAsFiles = import.meta.url.endsWith('.js');

// The tools around the lesson; begin(startSearch) starts a search and shows it.
function makeTools(core, lesson, view, notice, begin) {
  new Toolbar(lesson, view, begin, byIds('', 'show-scores new-colour same-colour same-colour-under'));
  new StartValueDialog(core, view, (text) => begin(() => lesson.startWithText(text)),
    servedAsFiles, { open: byId('open-start-value'), link: byId('share-link'),
      shareLine: byId('share-line'), unavailable: byId('share-unavailable'),
      savePackage: byId('save-package'),
      ...byIds('start-value-', 'dialog form explanation input problem') });
  new HistoryView(lesson, { open: byId('open-history'),
    ...byIds('history-', 'dialog colour plot csv csv-form svg') });
  const comparison = new ComparisonView(core, (text) => view.say(text),
    (text) => notice.tell(text), servedOverHttp, (done) => view.record(lesson.noteComparison(done)),
    byIds('comparison-', 'dialog settings runs generations start-value problem progress count '
      + 'settings-line table plot start cancel csv-form csv searches-csv svg question '
      + 'question-text'));
  byId('open-comparison').onclick = () => comparison.open(view.frame.startValue);
  new GuideView(core, { open: byId('open-guide'), ...byIds('guide-', 'dialog text') });
  new FoldedTools({ toggle: byId('tools-toggle'), tools: byId('tools') });
  new FullScreen({ button: byId('full-screen') });
}

function startLesson(core) {
  speakPreferredLanguage(core, document.documentElement, location.href, navigator.languages);
  translateMarkup(core, document);
  const layout = core.form1Layout();
  // The task where a window has its title: a tab's title is out of sight.
  document.title = byId('task').textContent = layout.title;
  fillTexts(core.texts());
  const area = byId('form1');
  const controls = buildClientArea(area, layout);
  controls.Option1.querySelector('input').checked = true;
  const notice = new Notice(byIds('', 'notice announcer'));

  const lesson = new core.Lesson();
  const platform = Platform.connect(core, (text) => notice.tellWhenShown(text));
  const keeper = platform ?? new BrowserKeeping(localStorage);
  const answer = new AnswerView(core, lesson, layout, { say: (text) => view.say(text),
    changed: (change) => { view.record(change); keeper.keep(change); },
    current: () => view.change }, { open: byId('open-answer'), ...byIds('answer-', 'dialog form '
      + 'title question reason-label measures reason count problem progress evidence send') });
  const view = new LessonView(layout, controls, {
    ...byIds('', 'stage announcer start-value-line status-line rule-note'), area,
    afterShow: (change) => {
      // The answer's progress follows every run.
      if (answer.e.dialog.open) answer.show(change.answer);
      keeper.shown(change);
    },
  });
  view.keepRoomFor(core.texts().ruleNotes);
  const { stepper } = new SteppingControls(core, lesson, view, notice,
    { area, ...byIds('', 'automatic pace') });
  // Every new search: start it, show it, tell why a start value was refused,
  // keep the address on it, so that it can be shared.
  const begin = (startSearch) => {
    stepper.setRunning(false);
    const change = startSearch();
    view.show(change);
    notice.tell(change.outcome.why);
    history.replaceState(null, '', addressWithStartValue(location.href, view.frame.startValue));
  };
  const newColour = () => begin(() => lesson.newColour());
  // Then what the platform said meanwhile, or that its kept lesson was unreadable.
  notice.release(beginWhereLeft(core, lesson, keeper, begin, newColour));
  keeper.begin(view.change);
  answer.e.dialog.addEventListener('close', () => keeper.keep(view.change, { commit: true }));
  addEventListener('pagehide', () => keeper.finish(view.change));

  // "Neustart" and "Neu beginnen" after "Quit": the same steps as at the start.
  const beginAgain = () => begin(() => lesson.beginAgain());
  new LessonControls(lesson, view, notice, beginAgain,
    { area, next: controls.Command3, beginAgain: controls.Command1 });
  new QuitView(stepper, beginAgain, { quit: controls.Command2, ended: byId('ended'),
    again: byId('begin-again'), next: controls.Command3,
    around: [byId('tools'), byId('tools-toggle'), view.page.statusLine, area] });
  makeTools(core, lesson, view, notice, begin);
  // Placed once the tools are whole, which decides the stage's size.
  fitClientArea(core, view.page.stage, area, controls, layout);
  new FoundFaceGuard(core, view, [controls.Command1, controls.Command2]);
  view.returnFocusFrom(byId('tools'), document.querySelectorAll('body > dialog'));
  // The lesson is whole: it shows, and the focus goes where the lesson says.
  document.documentElement.dataset.ready = 'true';
  controls[view.frame.focus].focus();
}

async function start() {
  let core;
  try {
    // Undefined when the core's script itself did not load.
    core = await globalThis.farbsucheCoreLoading;
    if (!core) throw new Error('no core');
  } catch {
    // The tools need the core too; the notice says what to do.
    for (const id of ['tools', 'tools-toggle']) byId(id).hidden = true;
    new Notice(byIds('', 'notice announcer')).tell('Farbsuche konnte nicht geladen werden. Bitte '
      + 'die Seite neu laden; hilft das nicht, kann dieser Browser sie nicht ausführen.');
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

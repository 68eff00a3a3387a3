// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Maße vergleichen: many searches per measure, shared among workers, one per
// core, when the page may start them, else on the page's thread a slice at a
// time, with progress, "Abbrechen", the table, the plot and its files.

import { download, openDialog, showSvg } from './dialogs.js';

const sliceMilliseconds = 30; // on the page's thread, between two repaints

// The core's table as a table of the page: each cell knows its heading, so a
// narrow screen can show a measure's figures one under the other.
function showTable(area, cells) {
  const table = document.createElement('table');
  const head = table.createTHead().insertRow();
  for (const heading of cells.headings) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = heading;
    head.append(th);
  }
  const body = table.createTBody();
  cells.rows.forEach((row, index) => {
    const tr = body.insertRow();
    row.forEach((cell, column) => {
      const td = column === 0 ? document.createElement('th') : document.createElement('td');
      if (column === 0) td.scope = 'row';
      td.dataset.heading = cells.headings[column];
      td.textContent = cell;
      if (column === 0 && index === 0 && cells.worstMark)
        td.append(' ', Object.assign(document.createElement('strong'), { textContent: cells.worstMark }));
      tr.append(td);
    });
  });
  const notes = cells.notes.map((note) => Object.assign(document.createElement('p'),
    { textContent: note }));
  area.replaceChildren(table, ...notes);
}

// Pieces per worker: the searches differ much in length (a stuck product runs
// to the cap), so workers take small pieces as they come free and all finish
// close together.
const piecesPerWorker = 16;

// Runs a comparison on every core: one worker per core, each taking pieces of
// the searches in turn; the page's own comparison takes their outcomes and
// gives the result. end() ends the workers at once, running or done.
function runInWorkers(core, settings, onProgress, onResult, onFailure) {
  const whole = new core.Comparison(settings.runs, settings.maxGenerations,
    settings.startValue);
  const total = whole.total();
  const count = Math.max(1, Math.min(navigator.hardwareConcurrency || 1, total));
  const pieceSize = Math.ceil(total / (count * piecesPerWorker));
  const shared = { ...settings, startValue: whole.startValue() };
  const workers = [];
  let next = 0; // the first search no worker has taken yet
  let taken = 0; // searches whose outcomes the page has
  const running = new Map(); // worker -> searches done of its current piece
  let failedOnce = false;
  const end = () => workers.forEach((worker) => worker.terminate());
  const failed = () => {
    if (failedOnce) return;
    failedOnce = true;
    end();
    onFailure();
  };
  const progress = () => onProgress([...running.values()].reduce((sum, each) => sum + each, taken),
    total);
  const giveNextPiece = (worker) => {
    if (next >= total) {
      running.delete(worker);
      worker.terminate();
      return;
    }
    running.set(worker, 0);
    worker.postMessage({ settings: shared, first: next, count: Math.min(pieceSize, total - next) });
    next += pieceSize;
  };
  for (let i = 0; i < count; i++) {
    const worker = new Worker('comparison_worker.js');
    worker.onmessage = ({ data }) => {
      switch (data.type) {
        case 'progress':
          running.set(worker, data.done);
          progress();
          break;
        case 'share':
          taken = whole.take(data.first, data.packed);
          giveNextPiece(worker);
          progress();
          if (taken === total) onResult(whole.result(), whole);
          break;
        default:
          failed();
      }
    };
    worker.onerror = (event) => {
      event.preventDefault();
      failed();
    };
    workers.push(worker);
    giveNextPiece(worker);
  }
  return {
    end: () => {
      end();
      whole.delete();
    },
    comparison: whole,
  };
}

// Runs a comparison on the page's thread in slices, so the page stays usable.
function runOnPage(core, settings, onProgress, onResult) {
  const comparison = new core.Comparison(settings.runs, settings.maxGenerations,
    settings.startValue);
  let cancelled = false;
  const slice = () => {
    if (cancelled) return;
    const end = performance.now() + sliceMilliseconds;
    while (comparison.done() < comparison.total() && performance.now() < end)
      comparison.advance(16);
    onProgress(comparison.done(), comparison.total());
    if (comparison.done() < comparison.total()) {
      setTimeout(slice, 0);
      return;
    }
    onResult(comparison.result(), comparison);
  };
  setTimeout(slice, 0);
  return {
    end: () => {
      cancelled = true;
      comparison.delete();
    },
    comparison,
  };
}

export class ComparisonView {
  // say() speaks to the live region; notify() shows a notice on the page and
  // speaks it; finished() takes each comparison that is done. elements:
  // dialog, settings (the form), runs, generations, startValue, problem,
  // progress, count, settingsLine, table, plot, start, cancel, csvForm, csv,
  // searchesCsv, svg, question (asked before more lines than a spreadsheet
  // opens), questionText.
  constructor(core, say, notify, canStartWorkers, finished, elements) {
    this.core = core;
    this.say = say;
    this.notify = notify;
    this.finished = finished;
    this.canStartWorkers = canStartWorkers;
    this.limits = core.limits();
    this.texts = core.texts();
    this.run = null; // the comparison running or last done, until the next
    this.running = false;
    this.saving = null; // the file of every search while it is written
    this.result = null;
    this.e = elements;
    this.e.runs.max = this.limits.maxRuns;
    this.e.runs.value = this.limits.defaultRuns;
    this.e.generations.max = this.limits.maxGenerationCap;
    this.e.generations.value = this.limits.defaultMaxGenerations;
    this.e.settingsLine.textContent = this.texts.comparisonIntro;
    // "Vergleichen" submits the settings, so Enter in a field starts too.
    this.e.settings.onsubmit = (event) => {
      event.preventDefault();
      this.start();
    };
    this.e.cancel.onclick = () => {
      if (this.saving) this.saving.stopped = true;
      else this.cancel(this.texts.comparisonCancelled);
    };
    this.e.dialog.addEventListener('close', () => {
      if (this.saving) this.saving.stopped = true;
      this.cancel('');
    });
    this.e.csv.onclick = () => this.saveSummary();
    this.e.searchesCsv.onclick = () => this.saveSearches();
    this.e.svg.onclick = () =>
      download(`${this.result.fileName}.svg`, this.result.plot, 'image/svg+xml');
  }

  forSpreadsheets() {
    return this.e.csvForm.value === 'spreadsheets';
  }

  saveSummary(forSpreadsheets = this.forSpreadsheets()) {
    download(`${this.result.fileName}.csv`, forSpreadsheets ? this.result.summaryCsv
      : this.result.summaryCsvForPrograms, 'text/csv');
  }

  // Every search, one per line, a piece at a time, so that the page stays
  // usable and shows how far it is; asked first where a spreadsheet would not
  // open all the lines.
  async saveSearches() {
    const forSpreadsheets = this.forSpreadsheets();
    const { comparison } = this.run;
    const total = comparison.total();
    if (this.core.tooLongForItsReader(total, forSpreadsheets)) {
      const answer = await this.askForSpreadsheets(total);
      if (answer === 'summary') this.saveSummary(forSpreadsheets);
      if (answer !== 'every') return;
    }
    const saving = { stopped: false };
    this.saving = saving;
    this.setSavingLook(true);
    const pieces = [comparison.searchesCsvHeader(forSpreadsheets)];
    const piece = this.limits.searchesPerSavedPiece; // between two repaints
    for (let first = 0; first < total && !saving.stopped; first += piece) {
      this.showSaving(first, total);
      await new Promise((resolve) => { setTimeout(resolve, 0); });
      if (!saving.stopped)
        pieces.push(comparison.searchesCsvLines(first, piece, forSpreadsheets));
    }
    this.saving = null;
    this.setSavingLook(false);
    if (saving.stopped) {
      this.e.count.textContent = this.texts.comparisonCancelled;
      return;
    }
    this.showSaving(total, total);
    download(`${this.result.fileName}-suchen.csv`, new Blob(pieces), 'text/csv');
  }

  // Resolves to the button chosen: 'summary', 'every' or '' (Abbrechen, Esc).
  askForSpreadsheets(total) {
    const { question } = this.e;
    this.e.questionText.textContent = this.core.tooLongForSpreadsheets(total);
    question.returnValue = '';
    question.showModal();
    return new Promise((resolve) => {
      question.addEventListener('close', () => resolve(question.returnValue), { once: true });
    });
  }

  showSaving(done, total) {
    this.e.progress.max = total;
    this.e.progress.value = done;
    this.e.count.textContent = this.core.savingSearches(done, total);
  }

  // While the file is written, "Abbrechen" stops it and nothing else starts.
  setSavingLook(saving) {
    this.e.start.disabled = saving;
    this.e.cancel.disabled = !saving;
    for (const button of [this.e.csv, this.e.searchesCsv, this.e.svg]) button.disabled = saving;
    (saving ? this.e.cancel : this.e.searchesCsv).focus();
  }

  open(startValue) {
    if (!this.running) this.e.startValue.value = startValue;
    openDialog(this.e.dialog);
  }

  // The settings, or a line that says what is wrong with them.
  readSettings() {
    const whole = (field, highest, problem) => {
      const value = Number(field.value);
      if (!Number.isInteger(value) || value < 1 || value > highest) throw new Error(problem);
      return value;
    };
    const runs = whole(this.e.runs, this.limits.maxRuns, this.texts.runsOutOfRange);
    const maxGenerations = whole(this.e.generations, this.limits.maxGenerationCap,
      this.texts.generationsOutOfRange);
    const startValue = this.e.startValue.value.trim();
    const { accepted, why } = this.core.checkStartValue(startValue);
    if (!accepted) throw new Error(why);
    return { runs, maxGenerations, startValue };
  }

  start() {
    if (this.running) return;
    let settings;
    try {
      settings = this.readSettings();
    } catch (problem) {
      this.showProblem(problem.message);
      return;
    }
    this.showProblem('');
    this.startedAt = performance.now();
    this.result = null;
    this.e.table.hidden = true;
    this.e.plot.replaceChildren();
    this.setRunningLook(true);
    this.e.settingsLine.textContent = this.texts.comparisonRunning;
    this.say(this.texts.comparisonRunning);
    const onProgress = (done, total) => this.showProgress(done, total);
    const onResult = (result, comparison) => {
      this.finished(comparison);
      this.showResult(result);
    };
    const onFailure = () => this.fail();
    this.run?.end();
    this.running = true;
    this.run = this.canStartWorkers
      ? runInWorkers(this.core, settings, onProgress, onResult, onFailure)
      : runOnPage(this.core, settings, onProgress, onResult);
  }

  cancel(message) {
    if (!this.running) return;
    this.run.end();
    this.run = null;
    this.running = false;
    this.setRunningLook(false);
    if (message) {
      this.e.settingsLine.textContent = message;
      this.say(message);
    }
  }

  // The worker failed: the comparison ends, the lesson goes on.
  fail() {
    this.cancel('');
    this.e.settingsLine.textContent = this.texts.comparisonFailed;
    this.notify(this.texts.comparisonFailed);
  }

  showProblem(text) {
    this.e.problem.textContent = text;
    this.e.problem.hidden = !text;
    if (text) this.say(text);
  }

  showProgress(done, total) {
    this.e.progress.max = total;
    this.e.progress.value = done;
    this.e.count.textContent = this.core.comparisonProgress(done, total,
      Math.round(performance.now() - this.startedAt));
  }

  showResult(result) {
    this.running = false;
    this.result = result;
    this.e.settingsLine.textContent = result.finished;
    showTable(this.e.table, result.tableCells);
    this.e.table.hidden = false;
    showSvg(this.e.plot, result.plot);
    // Last: it focuses the table, which must be shown by then.
    this.setRunningLook(false);
    this.say(result.finished);
  }

  setRunningLook(running) {
    this.e.start.disabled = running;
    this.e.cancel.disabled = !running;
    for (const field of [this.e.runs, this.e.generations, this.e.startValue])
      field.disabled = running;
    for (const button of [this.e.csv, this.e.searchesCsv, this.e.svg])
      button.disabled = running || !this.result;
    // The focus never falls out of the dialog with a button turned off.
    if (running) this.e.cancel.focus();
    else if (this.result) this.e.table.focus();
    else if (this.e.dialog.open) this.e.start.focus();
  }
}

// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Maße vergleichen: many searches per measure, in a worker when the page may
// start one, else on the page's thread a slice at a time, with progress,
// "Abbrechen", the table, the plot and its files.

import { download, openDialog, showSvg } from './dialogs.js';

const sliceMilliseconds = 30; // on the page's thread, between two repaints

// Runs a comparison in a worker; end() ends the worker at once, whether it is
// still running or done.
function runInWorker(settings, onProgress, onResult) {
  const worker = new Worker('comparison_worker.js');
  let answerCsv = null;
  worker.onmessage = ({ data }) => {
    if (data.searchesCsv !== undefined) {
      answerCsv(data.searchesCsv);
      return;
    }
    onProgress(data.done, data.total);
    if (data.result) onResult(data.result);
  };
  worker.postMessage({ settings });
  return {
    end: () => worker.terminate(),
    searchesCsv: () => new Promise((resolve) => {
      answerCsv = resolve;
      worker.postMessage({ searchesCsv: true });
    }),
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
    onResult(comparison.result());
  };
  setTimeout(slice, 0);
  return {
    end: () => {
      cancelled = true;
      comparison.delete();
    },
    searchesCsv: async () => comparison.searchesCsv(),
  };
}

export class ComparisonView {
  constructor(core, say, canStartWorkers) {
    this.core = core;
    this.say = say;
    this.canStartWorkers = canStartWorkers;
    this.limits = core.limits();
    this.run = null; // the comparison running or last done, until the next
    this.running = false;
    this.result = null;
    const $ = (id) => document.getElementById(id);
    this.e = {
      dialog: $('comparison-dialog'),
      runs: $('comparison-runs'),
      generations: $('comparison-generations'),
      startValue: $('comparison-start-value'),
      problem: $('comparison-problem'),
      progress: $('comparison-progress'),
      count: $('comparison-count'),
      settingsLine: $('comparison-settings-line'),
      table: $('comparison-table'),
      plot: $('comparison-plot'),
      start: $('comparison-start'),
      cancel: $('comparison-cancel'),
      csv: $('comparison-csv'),
      searchesCsv: $('comparison-searches-csv'),
      svg: $('comparison-svg'),
    };
    this.e.runs.max = this.limits.maxRuns;
    this.e.runs.value = this.limits.defaultRuns;
    this.e.generations.max = this.limits.maxGenerationCap;
    this.e.generations.value = this.limits.defaultMaxGenerations;
    this.e.settingsLine.textContent = core.comparisonIntro();
    this.e.start.onclick = () => this.start();
    this.e.cancel.onclick = () => this.cancel('Abgebrochen.');
    this.e.dialog.addEventListener('close', () => this.cancel(''));
    const save = (button, suffix, content, type) => {
      button.onclick = async () =>
        download(`farbsuche-vergleich-${this.result.startValue}${suffix}`, await content(), type);
    };
    save(this.e.csv, '.csv', () => this.result.summaryCsv, 'text/csv');
    save(this.e.searchesCsv, '-suchen.csv', () => this.run.searchesCsv(), 'text/csv');
    save(this.e.svg, '.svg', () => this.result.plot, 'image/svg+xml');
  }

  open(startValue) {
    if (!this.running) this.e.startValue.value = startValue;
    openDialog(this.e.dialog);
  }

  // The settings, or a German line that says what is wrong with them.
  readSettings() {
    const whole = (field, highest, name) => {
      const value = Number(field.value);
      if (!Number.isInteger(value) || value < 1 || value > highest)
        throw new Error(`${name} muss eine ganze Zahl von 1 bis ${this.core.germanWhole(highest)} sein.`);
      return value;
    };
    const runs = whole(this.e.runs, this.limits.maxRuns, 'Die Zahl der Suchen je Maß');
    const maxGenerations = whole(this.e.generations, this.limits.maxGenerationCap,
      'Die Höchstzahl der Generationen');
    const startValue = this.e.startValue.value.trim();
    const problem = this.core.startValueProblem(startValue);
    if (problem) throw new Error(problem);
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
    this.result = null;
    this.e.table.hidden = true;
    this.e.plot.replaceChildren();
    this.setRunningLook(true);
    this.e.settingsLine.textContent = 'Die Suchen laufen …';
    this.say('Die Suchen laufen …');
    const onProgress = (done, total) => this.showProgress(done, total);
    const onResult = (result) => this.showResult(result);
    this.run?.end();
    this.running = true;
    this.run = this.canStartWorkers
      ? runInWorker(settings, onProgress, onResult)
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

  showProblem(text) {
    this.e.problem.textContent = text;
    this.e.problem.hidden = !text;
    if (text) this.say(text);
  }

  showProgress(done, total) {
    this.e.progress.max = total;
    this.e.progress.value = done;
    this.e.count.textContent = `${this.core.germanWhole(done)} von ${this.core.germanWhole(total)} Suchen`;
  }

  showResult(result) {
    this.running = false;
    this.result = result;
    this.setRunningLook(false);
    this.e.settingsLine.textContent = `${result.finished} ${result.settingsLine}`;
    this.e.table.textContent = result.table;
    this.e.table.hidden = false;
    showSvg(this.e.plot, result.plot);
    this.say(result.finished);
  }

  setRunningLook(running) {
    this.e.start.disabled = running;
    this.e.cancel.disabled = !running;
    for (const field of [this.e.runs, this.e.generations, this.e.startValue])
      field.disabled = running;
    for (const button of [this.e.csv, this.e.searchesCsv, this.e.svg])
      button.disabled = running || !this.result;
    if (running) this.e.cancel.focus();
    else if (this.result) this.e.table.focus();
  }
}

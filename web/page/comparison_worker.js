// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Maße vergleichen away from the page's thread, one comparison per worker. The
// page ends a run by ending the worker, so the loop needs no way to stop; once
// done, the worker keeps the searches until the page asks for them as CSV.
/* global FarbsucheCore */
importScripts('farbsuche-core.js');

const core = FarbsucheCore();
const progressEvery = 50; // milliseconds
let comparison = null;

async function run({ runs, maxGenerations, startValue }) {
  const module = await core;
  comparison = new module.Comparison(runs, maxGenerations, startValue);
  let reported = performance.now();
  while (comparison.done() < comparison.total()) {
    comparison.advance(64);
    if (performance.now() - reported >= progressEvery) {
      self.postMessage({ type: 'progress', done: comparison.done(), total: comparison.total() });
      reported = performance.now();
    }
  }
  self.postMessage({
    type: 'result',
    done: comparison.done(),
    total: comparison.total(),
    result: comparison.result(),
  });
}

// A failure the page cannot see as an error event: the core did not load.
async function runOrSayFailed(settings) {
  try {
    await run(settings);
  } catch {
    self.postMessage({ type: 'failed' });
  }
}

self.onmessage = ({ data }) => {
  if (data.type === 'start') runOrSayFailed(data.settings);
  else if (data.type === 'searchesCsv')
    self.postMessage({ type: 'searchesCsv', csv: comparison.searchesCsv(data.forSpreadsheets) });
};

// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// One share of Maße vergleichen away from the page's thread: the searches first
// to first + count - 1, reported as they go and handed back packed when done.
// The page ends a run by ending the worker, so the loop needs no way to stop.
/* global FarbsucheCore */
importScripts('farbsuche-core.js');

const core = FarbsucheCore();
const progressEvery = 50; // milliseconds

async function run({ settings: { runs, maxGenerations, startValue }, first, count }) {
  const module = await core;
  const share = new module.Comparison(runs, maxGenerations, startValue, first, count);
  let reported = performance.now();
  while (share.done() < share.total()) {
    share.advance(64);
    if (performance.now() - reported >= progressEvery) {
      self.postMessage({ type: 'progress', done: share.done() });
      reported = performance.now();
    }
  }
  const packed = share.packed();
  share.delete();
  self.postMessage({ type: 'share', first, packed }, [packed.buffer]);
}

// A failure the page cannot see as an error event: the core did not load.
self.onmessage = async ({ data }) => {
  try {
    await run(data);
  } catch {
    self.postMessage({ type: 'failed' });
  }
};

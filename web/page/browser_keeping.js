// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Outside a learning platform the browser keeps the lesson, as the platform's
// kept text, so that a reload, a swipe or a closed tab brings back the colour,
// its runs and the answer's draft. It answers as a platform does; where the
// browser keeps nothing (a private window that refuses), nothing is kept.

const key = 'farbsuche-stunde';

export class BrowserKeeping {
  constructor(storage) {
    this.storage = storage;
  }

  // What was kept last time, or ''.
  keptLesson() {
    try {
      return this.storage.getItem(key) ?? '';
    } catch {
      return '';
    }
  }

  // A browser fixes no start value; the address may name one.
  fixedStartValue() {
    return null;
  }

  keep(change) {
    try {
      this.storage.setItem(key, change.kept);
    } catch { /* nothing is kept */ }
  }

  begin(change) {
    this.keep(change);
  }

  shown(change) {
    this.keep(change);
  }

  finish(change) {
    this.keep(change);
  }
}

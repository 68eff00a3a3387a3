// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Automatisch weiter": presses "Nächste Generation" at a pace until the lesson
// says stepping ends (found, or stuck for good), or the user takes over in the
// grid.

import { keyKindOf } from './key_kinds.js';

export class Stepper {
  // step() takes one step and returns whether stepping goes on; onChange(running)
  // hears every change. The core says which keys take over.
  constructor(core, area, perSecond, step, onChange) {
    this.area = area;
    this.step = step;
    this.onChange = onChange;
    this.timer = null;
    this.perSecond = perSecond;
    this.takeOver = (event) => {
      if (event.type === 'keydown' && !core.endsStepping(keyKindOf(core, event))) return;
      if (this.area.contains(event.target)) this.setRunning(false);
    };
  }

  isRunning() {
    return this.timer !== null;
  }

  setPace(perSecond) {
    this.perSecond = perSecond;
    if (this.isRunning()) {
      this.stopTimer();
      this.startTimer();
    }
  }

  setRunning(running) {
    if (running && !this.isRunning()) {
      document.addEventListener('pointerdown', this.takeOver, true);
      document.addEventListener('keydown', this.takeOver, true);
      this.startTimer();
    } else if (!running && this.isRunning()) {
      document.removeEventListener('pointerdown', this.takeOver, true);
      document.removeEventListener('keydown', this.takeOver, true);
      this.stopTimer();
    }
    this.onChange(this.isRunning());
  }

  startTimer() {
    this.timer = setInterval(() => {
      if (!this.step()) this.setRunning(false);
    }, 1000 / this.perSecond);
  }

  stopTimer() {
    clearInterval(this.timer);
    this.timer = null;
  }
}

// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Automatisch weiter": presses "Nächste Generation" at a pace until the colour
// is found, the search is stuck for good, or the user takes over in the grid.

const modifierKeys = new Set(['Alt', 'AltGraph', 'Control', 'Shift', 'Meta']);

export class Stepper {
  // step() takes one generation and returns what stopped the stepping: 'found',
  // a German reason, or nothing. onChange(running, reason) hears every change.
  constructor(area, step, onChange) {
    this.area = area;
    this.step = step;
    this.onChange = onChange;
    this.timer = null;
    this.perSecond = 2;
    this.takeOver = (event) => {
      if (event.type === 'keydown' && modifierKeys.has(event.key)) return;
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

  setRunning(running, reason = '') {
    if (running && !this.isRunning()) {
      document.addEventListener('pointerdown', this.takeOver, true);
      document.addEventListener('keydown', this.takeOver, true);
      this.startTimer();
    } else if (!running && this.isRunning()) {
      document.removeEventListener('pointerdown', this.takeOver, true);
      document.removeEventListener('keydown', this.takeOver, true);
      this.stopTimer();
    }
    this.onChange(this.isRunning(), reason);
  }

  startTimer() {
    this.timer = setInterval(() => {
      const stop = this.step();
      if (stop) this.setRunning(false, stop === 'found' ? '' : stop);
    }, 1000 / this.perSecond);
  }

  stopTimer() {
    clearInterval(this.timer);
    this.timer = null;
  }
}

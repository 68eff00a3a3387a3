// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Automatisch weiter" and its Tempo at the core's paces: the check box starts
// and stops the stepper and shows whether it runs; the notice says why when the
// search cannot move.

import { Stepper } from './stepper.js';

export class SteppingControls {
  // elements: area, the client area whose use stops stepping; automatic, the
  // check box; pace, the choice of pace.
  constructor(core, lesson, view, notice, elements) {
    const { area, automatic, pace } = elements;
    for (const choice of core.paces())
      pace.append(new Option(choice.text, String(choice.perSecond), false, choice.starting));
    // The lesson's announcement of a stop says why already; the notice shows it
    // until the next generation.
    this.stepper = new Stepper(core, area, Number(pace.value), () => {
      view.show(lesson.step());
      notice.show(view.frame.stuckNote);
      return view.frame.stepsOn;
    }, (running) => {
      automatic.checked = running;
    });
    pace.onchange = () => this.stepper.setPace(Number(pace.value));
    automatic.onchange = () => this.stepper.setRunning(automatic.checked && !view.frame.found);
  }
}

// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Quit" ends the lesson: a page cannot close its tab, so it says so where the
// lesson was and offers to begin again.

export class QuitView {
  // beginAgain() repeats the lesson's start. elements: quit, the button that ends;
  // around, what hides while the lesson is ended; ended, the section said
  // then; again, its "Neu beginnen"; next, which takes the focus back after.
  constructor(stepper, beginAgain, elements) {
    const { quit, around, ended, again, next } = elements;
    quit.onclick = () => {
      stepper.setRunning(false);
      for (const part of around) part.hidden = true;
      ended.hidden = false;
      again.focus();
    };
    again.onclick = () => {
      ended.hidden = true;
      for (const part of around) part.hidden = false;
      beginAgain();
      next.focus();
    };
  }
}

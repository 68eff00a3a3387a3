// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed client area's own controls as the window's handlers: "Nächste
// Generation", "Neustart" and the choice of the measure.

export class LessonControls {
  // beginAgain() repeats the start. elements: area, the client area; next and
  // beginAgain, its two buttons.
  constructor(lesson, view, notice, beginAgain, elements) {
    elements.next.onclick = () => {
      notice.show('');
      view.show(lesson.nextGeneration());
    };
    elements.beginAgain.onclick = beginAgain;
    elements.area.addEventListener('change', () => {
      view.show(lesson.choose(view.selectedMeasure()));
    });
  }
}

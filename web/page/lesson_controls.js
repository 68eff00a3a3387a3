// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed client area's own controls as the window's handlers: "Nächste
// Generation", "Neue Farbe" and the choice of the measure.

export class LessonControls {
  // newColour() begins a search on a new colour. elements: area, the client
  // area; next and newColour, its two buttons.
  constructor(lesson, view, notice, newColour, elements) {
    elements.next.onclick = () => {
      notice.show('');
      view.show(lesson.nextGeneration());
    };
    elements.newColour.onclick = newColour;
    elements.area.addEventListener('change', () => {
      view.show(lesson.choose(view.selectedMeasure()));
    });
  }
}

// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The tool bar's own switches: the scores shown or not, a new colour, and the
// same colour again, under the same measure or, one button per option, under
// another.

export class Toolbar {
  // begin(startSearch) starts a search and shows it. elements: showScores,
  // newColour, sameColour, sameColourUnder (the group the option's buttons go
  // into).
  constructor(lesson, view, begin, elements) {
    const { showScores, newColour, sameColour, sameColourUnder } = elements;
    newColour.onclick = () => begin(() => lesson.newColour());
    showScores.onchange = () => {
      view.show(lesson.showScores(showScores.checked));
    };
    sameColour.onclick = () => begin(() => lesson.restartSameColour());
    // "Gleiche Farbe mit …": captioned as the options are.
    for (const control of view.layout.controls.filter((each) => each.kind === 'option').reverse()) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = control.caption;
      button.onclick = () => begin(() => lesson.restartSameColourUnder(control.measure));
      sameColourUnder.append(' ', button);
    }
  }
}

// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Verlauf: the plot of the current colour's runs, or of a colour searched
// earlier, and its files.

import { download, openDialog, showSvg } from './dialogs.js';

export class HistoryView {
  // elements: open, dialog, colour (the choice of colour), plot, csv, csvForm, svg.
  constructor(lesson, elements) {
    this.lesson = lesson;
    this.e = elements;
    this.colours = [];
    this.e.open.onclick = () => this.open();
    this.e.colour.onchange = () => showSvg(this.e.plot, this.shown());
    this.e.csv.onclick = () => download(`${this.name()}.csv`,
      lesson.historyCsv(this.e.csvForm.value === 'spreadsheets'), 'text/csv');
    this.e.svg.onclick = () => download(`${this.name()}.svg`, this.shown(), 'image/svg+xml');
  }

  // Opens on the current colour, the last of those searched.
  open() {
    this.colours = this.lesson.historyColours();
    this.e.colour.replaceChildren(
      ...this.colours.map((colour, index) => new Option(colour.text, String(index))));
    this.e.colour.value = String(this.colours.length - 1);
    showSvg(this.e.plot, this.shown());
    openDialog(this.e.dialog);
  }

  shown() {
    return this.lesson.historySvg(Number(this.e.colour.value));
  }

  name() {
    return this.colours[Number(this.e.colour.value)].fileName;
  }
}

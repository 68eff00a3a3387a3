// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The Anleitung from the core's text, as elements: no text of it is markup. It
// is written when it first opens.

import { openDialog } from './dialogs.js';

const tags = { title: 'h3', heading: 'h3', paragraph: 'p', item: 'li' };

export class GuideView {
  // elements: open, dialog, text.
  constructor(core, elements) {
    this.core = core;
    this.e = elements;
    this.e.open.onclick = () => {
      if (!this.e.text.hasChildNodes()) this.fill();
      openDialog(this.e.dialog);
    };
  }

  // Items in a row make one list.
  fill() {
    let list = null;
    for (const block of this.core.guide()) {
      const element = document.createElement(tags[block.kind]);
      for (const run of block.runs) {
        const part = run.strong ? document.createElement('strong') : document.createTextNode('');
        part.textContent = run.text;
        element.append(part);
      }
      if (block.kind !== 'item') {
        list = null;
        this.e.text.append(element);
        continue;
      }
      if (!list) this.e.text.append(list = document.createElement('ul'));
      list.append(element);
    }
  }
}

// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The Anleitung from the core's text, as elements: no text of it is markup. It
// is written when it first opens.

import { openDialog } from './dialogs.js';

// Under the dialog's own h2: the guide's title as h3, its parts' headings as h4.
const headingOffset = 2;

// A heading's or a paragraph's runs, some strong, as text of an element.
function withRuns(element, runs) {
  for (const run of runs) {
    const part = run.strong ? document.createElement('strong') : document.createTextNode('');
    part.textContent = run.text;
    element.append(part);
  }
  return element;
}

const create = (tag) => document.createElement(tag);

function blockElement(block) {
  if (block.kind === 'heading') return withRuns(create(`h${block.level + headingOffset}`), block.runs);
  if (block.kind === 'paragraph') return withRuns(create('p'), block.runs);
  const list = create('ul');
  list.append(...block.items.map((item) => withRuns(create('li'), item)));
  return list;
}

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

  fill() {
    this.e.text.append(...this.core.guide().map(blockElement));
  }
}

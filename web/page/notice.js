// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The notice below the lesson: what stopped it, what was refused, what failed.

export class Notice {
  // notice: the notice area; announcer: the live region.
  constructor(elements) {
    this.e = elements;
    this.waiting = ''; // what comes before the lesson shows, until it does
  }

  // Empty text hides the notice.
  show(text) {
    this.e.notice.textContent = text;
    this.e.notice.hidden = !text;
  }

  // The notice, and the live region with it, so that a screen reader hears what
  // a sighted pupil reads.
  tell(text) {
    this.show(text);
    if (text) this.e.announcer.textContent = text;
  }

  // Tells text once the lesson shows; the last such text is the one told.
  tellWhenShown(text) {
    if (this.waiting === null) this.tell(text);
    else this.waiting = text;
  }

  // The lesson shows: what waited, or in its place the start's own text, is
  // told after what the notice says already, if anything.
  release(instead) {
    const text = instead || this.waiting;
    this.waiting = null;
    if (text) this.tell([this.e.notice.textContent, text].filter(Boolean).join(' '));
  }
}

// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// On a narrow window, or one zoomed in, the tools fold behind one button in a
// corner, so that the lesson keeps the whole height; a tool used, or Esc,
// folds them again, so that its effect on the lesson shows.

export class FoldedTools {
  // elements: toggle, the ☰ button; tools, the tool bar it unfolds.
  constructor(elements) {
    this.e = elements;
    const { toggle, tools } = elements;
    toggle.onclick = () => this.show(!this.isOpen());
    tools.addEventListener('click', (event) => {
      if (event.target.closest('button')) this.show(false);
    });
    tools.addEventListener('change', () => this.show(false));
    tools.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || !this.isOpen()) return;
      this.show(false);
      toggle.focus();
    });
  }

  isOpen() {
    return this.e.tools.classList.contains('open');
  }

  show(open) {
    this.e.tools.classList.toggle('open', open);
    this.e.toggle.setAttribute('aria-expanded', String(open));
  }
}

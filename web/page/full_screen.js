// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Vollbild": the page on the whole screen, the lesson as large as fits; Esc
// leaves it, as the browser says. The button shows only where a page may.

export class FullScreen {
  // elements: button, pressed while the page is on the whole screen.
  constructor({ button }) {
    button.hidden = !document.fullscreenEnabled;
    button.onclick = () => {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen().catch(() => {});
    };
    document.addEventListener('fullscreenchange', () => {
      button.setAttribute('aria-pressed', String(Boolean(document.fullscreenElement)));
    });
  }
}

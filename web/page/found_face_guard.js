// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys still meant for "Nächste Generation" must not press the found face's
// buttons, which take the focus: none for a moment after the find, held keys
// never. Space presses a button when it is let go, so its release is kept too.

import { keyKindOf } from './key_kinds.js';

export class FoundFaceGuard {
  // The core decides whether a key counts; view knows when the face appeared.
  constructor(core, view, buttons) {
    const kept = new Set();
    for (const button of buttons) {
      button.addEventListener('keydown', (event) => {
        const kind = keyKindOf(core, event);
        if (!core.foundFaceTakesKey(kind, event.repeat, performance.now() - view.foundAt)) {
          event.preventDefault();
          kept.add(event.key);
        }
      });
      button.addEventListener('keyup', (event) => {
        if (kept.delete(event.key)) event.preventDefault();
      });
    }
  }
}

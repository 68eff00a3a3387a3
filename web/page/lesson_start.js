// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the lesson begins when the page opens.

import { startValueInAddress } from './start_value.js';

// The lesson goes on where the pupil left it, on the platform or in the
// browser, unless the address names another start value; else it begins on the
// start value the teacher fixed in the package, the address's, or a new colour.
// Returns what to tell when the kept lesson was unreadable.
export function beginWhereLeft(core, lesson, keeper, begin, newColour) {
  const kept = keeper.keptLesson();
  const inAddress = startValueInAddress(location.href);
  const readable = !kept || lesson.resume(kept);
  if (kept && readable) {
    const resumed = lesson.change();
    if (inAddress === null || inAddress === resumed.frame.startValue) {
      begin(() => resumed); // shown as it was left
      return '';
    }
  }
  const startValue = keeper.fixedStartValue() ?? inAddress;
  if (startValue === null) newColour();
  else begin(() => lesson.startWithText(startValue));
  return readable ? '' : core.texts().keptLessonUnreadable;
}

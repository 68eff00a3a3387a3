// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in the pupil's language: the address's ?sprache=, else the
// browser's languages, else German, and the words of its own markup from the
// core's catalogue.

// The languages a pupil asks for, the address's first.
export function preferredLanguages(address, browserLanguages) {
  const chosen = new URL(address).searchParams.get('sprache');
  return [chosen, ...browserLanguages].filter(Boolean);
}

// Speaks the first preferred language the core speaks, and says so to the
// browser and to assistive tools: <html lang> and its reading direction.
export function speakPreferredLanguage(core, root, address, browserLanguages) {
  const spoken = core.speakFirstOf(preferredLanguages(address, browserLanguages));
  root.lang = spoken.code;
  root.dir = spoken.rightToLeft ? 'rtl' : 'ltr';
  return spoken;
}

// Translates every text of the markup whose element carries data-message, and
// every aria-label whose element carries data-message-label.
export function translateMarkup(core, root) {
  for (const element of root.querySelectorAll('[data-message]'))
    element.textContent = core.translate(element.textContent);
  for (const element of root.querySelectorAll('[data-message-label]'))
    element.setAttribute('aria-label', core.translate(element.getAttribute('aria-label')));
}

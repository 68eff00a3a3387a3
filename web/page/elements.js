// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How the page's modules find the page's elements: by id, and loudly when one
// is missing, so that a renamed id fails at once instead of later.

export function byId(id) {
  const element = document.getElementById(id);
  if (!element) throw new Error(`Die Seite hat kein Element „${id}“.`);
  return element;
}

// The elements whose ids are prefix and each of the names, under those names
// in camel case: ('answer-', 'dialog reason-label') gives { dialog, reasonLabel }.
export function byIds(prefix, names) {
  return Object.fromEntries(names.split(' ').map((name) =>
    [name.replace(/-(.)/g, (_, letter) => letter.toUpperCase()), byId(prefix + name)]));
}

// Writes the lesson's words into the page: each tool's caption where an
// element names it by data-caption, so that no face types a caption twice, and
// each other text where an element names it by data-text.
export function fillTexts(texts) {
  for (const element of document.querySelectorAll('[data-caption]'))
    element.textContent = texts.captions[element.dataset.caption];
  for (const element of document.querySelectorAll('[data-text]'))
    element.textContent = texts[element.dataset.text];
}

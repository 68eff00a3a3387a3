// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's keys as the lesson's kinds of key, which decide what a key does
// on the found face and whether it takes over from automatic stepping.

const pressesButton = new Set([' ', 'Enter', 'Select']);
const modifiers = new Set(['Alt', 'AltGraph', 'Control', 'Shift', 'Meta']);

export function keyKindOf(core, event) {
  if (pressesButton.has(event.key)) return core.KeyKind.PressesButton;
  if (modifiers.has(event.key)) return core.KeyKind.Modifier;
  return core.KeyKind.Other;
}

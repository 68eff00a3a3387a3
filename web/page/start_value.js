// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The start value in the page's address, so one link gives a class one colour:
// …/farbsuche.html?startwert=4711

const startValueParameter = 'startwert';

// The start value the address names, as text, or null when it names none.
export function startValueInAddress(address) {
  return new URL(address).searchParams.get(startValueParameter);
}

// The address with startValue in place of any other.
export function addressWithStartValue(address, startValue) {
  const url = new URL(address);
  url.searchParams.set(startValueParameter, startValue);
  url.hash = '';
  return url.href;
}

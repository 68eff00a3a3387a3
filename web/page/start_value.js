// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The start value where a page is handed one: in its address, so one link
// gives a class one colour (…/farbsuche.html?startwert=4711), and in the data a
// learning platform launches it with ("startwert=4711"), which a package fixes.

const startValueParameter = 'startwert';

// The start value the address names, as text, or null when it names none.
export function startValueInAddress(address) {
  return new URL(address).searchParams.get(startValueParameter);
}

// The address with startValue for a class, or null where the class cannot
// open it: a file on this device, or a server only this device reaches.
export function addressForClass(address, startValue) {
  const url = new URL(addressWithStartValue(address, startValue));
  const served = url.protocol === 'http:' || url.protocol === 'https:';
  const loopback = url.hostname === 'localhost' || url.hostname === '[::1]'
    || /^127\./.test(url.hostname);
  return served && !loopback ? url.href : null;
}

// The address with startValue in place of any other.
export function addressWithStartValue(address, startValue) {
  const url = new URL(address);
  url.searchParams.set(startValueParameter, startValue);
  url.hash = '';
  return url.href;
}

// The launch data that fixes startValue.
export function launchDataWithStartValue(startValue) {
  return new URLSearchParams({ [startValueParameter]: startValue }).toString();
}

// The start value the launch data fixes, as text, or null when it fixes none.
export function startValueInLaunchData(launchData) {
  return new URLSearchParams(launchData.trim()).get(startValueParameter);
}

// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the page finds and writes a start value, under Node.js: the address a
// class can open, and the launch data of a learning platform.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  addressForClass, launchDataWithStartValue, startValueInAddress, startValueInLaunchData,
} from '../../web/page/start_value.js';

test('a class link only where pupils can open it', () => {
  const cases = [
    ['https://schule.example/farbsuche/?startwert=1', 'https://schule.example/farbsuche/?startwert=4711'],
    ['http://192.168.1.20:8080/#oben', 'http://192.168.1.20:8080/?startwert=4711'],
    ['file:///media/stick/farbsuche.html', null],
    ['http://127.0.0.1:8080/', null],
    ['http://127.1.2.3/', null],
    ['http://localhost:8080/?startwert=9', null],
    ['http://[::1]:8080/', null],
  ];
  for (const [address, expected] of cases) assert.equal(addressForClass(address, '4711'), expected, address);
});

test('the start value is written and read the same way in an address and in launch data', () => {
  assert.equal(launchDataWithStartValue('4711'), 'startwert=4711');
  assert.equal(startValueInLaunchData(' startwert=4711\n'), '4711');
  assert.equal(startValueInLaunchData('anderes=1'), null);
  assert.equal(startValueInAddress('https://schule.example/?startwert=4711&x=1'), '4711');
  assert.equal(startValueInAddress('https://schule.example/'), null);
});

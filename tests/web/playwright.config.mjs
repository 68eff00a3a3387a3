// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser tests run in Debian's chromium; Playwright downloads no browser.
import { defineConfig } from '@playwright/test';

const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;

export default defineConfig({
  testDir: '.',
  testMatch: '*.test.mjs',
  workers: 1,
  reporter: 'list',
  timeout: 60_000,
  // bench/mutants.py stops a suite at its first failure; the test run, never.
  maxFailures: Number(process.env.FARBSUCHE_MAX_FAILURES ?? 0),
  outputDir: process.env.FARBSUCHE_WEB_TEST_OUTPUT ?? 'test-results',
  use: {
    browserName: 'chromium',
    locale: 'de-DE',
    acceptDownloads: true,
    launchOptions: {
      executablePath: process.env.FARBSUCHE_CHROMIUM ?? '/usr/bin/chromium',
      args: [
        ...(asRoot ? ['--no-sandbox'] : []),
        // This machine's network is closed: no calls home at start.
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--no-first-run',
      ],
    },
  },
});

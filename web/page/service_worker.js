// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page's files, so that an installed Farbsuche starts without a
// network. The build names the cache after the files' contents: a new build is
// a new cache, which replaces the old one when the page next starts.
const cacheName = 'farbsuche-@PAGE_FILES_HASH@';
const pageFiles = @PAGE_FILES@;

self.addEventListener('install', (event) => {
  // Past the browser's own cache, which keeps the files for a year.
  const fresh = pageFiles.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(fresh)));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's own files from the cache, whatever start value the address names.
self.addEventListener('fetch', (event) => {
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});

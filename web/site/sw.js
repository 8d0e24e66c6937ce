// Keeps the whole page on the device after the first visit, so that it opens
// offline too, also from the home screen. A new version of the site comes
// with a new cache name and replaces the old copy.
"use strict";
var CACHE = "surface-path-@VERSION@";
var FILES = @FILES@;

// Each file from the server itself, past the browser's own cache: a site
// copied with its old file dates would otherwise give the old page again.
self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: "reload" }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The kept copy first: the page is the same until the site changes.
self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (kept) {
      return kept || fetch(event.request);
    });
  }));
});

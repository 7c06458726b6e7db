// Keeps a copy of the whole app, so that after one visit it starts with no
// network. scripts/web writes the build's files and their version here.
"use strict";

const version = "@VERSION@";
const files = @FILES@;
// The studio's page and program, kept when the studio asks ("keep-studio").
const studioFiles = @STUDIO_FILES@;
const cacheName = "beatpad-" + version;

self.addEventListener("install", function (event) {
  event.waitUntil(
    caches
      .open(cacheName)
      .then(function (cache) {
        return cache.addAll(files);
      })
      .then(function () {
        return self.skipWaiting();
      })
  );
});

self.addEventListener("activate", function (event) {
  event.waitUntil(
    caches
      .keys()
      .then(function (names) {
        return Promise.all(
          names
            .filter(function (name) {
              return name.startsWith("beatpad-") && name !== cacheName;
            })
            .map(function (name) {
              return caches.delete(name);
            })
        );
      })
      .then(function () {
        return self.clients.claim();
      })
  );
});

// The app's own files come from the copy; anything else from the network.
self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") {
    return;
  }
  event.respondWith(
    caches.open(cacheName).then(function (cache) {
      return cache.match(event.request, { ignoreSearch: true }).then(function (copy) {
        return copy || fetch(event.request);
      });
    })
  );
});

self.addEventListener("message", function (event) {
  if (event.data === "keep-studio") {
    event.waitUntil(
      caches.open(cacheName).then(function (cache) {
        return cache.addAll(studioFiles);
      })
    );
  }
});

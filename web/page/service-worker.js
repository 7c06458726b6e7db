// Keeps a copy of the whole app, so that after one visit it starts with no
// network. scripts/web writes the build's files and their version here. A new
// build's files are fetched past the browser's HTTP cache, which a server
// that sends no caching rules fills with the old ones for days; the new copy
// takes over at once, and the page (page.js) reloads into it or says so.
"use strict";

const version = "@VERSION@";
const files = @FILES@;
// The studio's page and program, kept when the studio asks ("keep-studio").
const studioFiles = @STUDIO_FILES@;
const cacheName = "beatpad-" + version;

function isOlderCopy(name) {
  return name.startsWith("beatpad-") && name !== cacheName;
}

// The pages register this worker once they have loaded the program, so a
// first copy takes those same responses from the HTTP cache instead of
// downloading them a second time; a new build's copy is fetched past it.
self.addEventListener("install", function (event) {
  event.waitUntil(
    caches
      .keys()
      .then(function (names) {
        const mode = names.some(isOlderCopy) ? "reload" : "force-cache";
        return caches.open(cacheName).then(function (cache) {
          return cache.addAll(
            files.map(function (file) {
              return new Request(file, { cache: mode });
            })
          );
        });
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
            .filter(isOlderCopy)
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
        // The studio's page has just downloaded them.
        return cache.addAll(
          studioFiles.map(function (file) {
            return new Request(file, { cache: "force-cache" });
          })
        );
      })
    );
  }
});

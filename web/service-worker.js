// Keeps the game's files so the page plays without a network. make_page.py fills in the version and
// the list; a new build's worker therefore differs, installs beside the old one, takes over and drops
// the old cache. The hashed files never change under their names, so they come from the cache first;
// the page itself (index.html, the manifest, a test's input file) is asked of the network first and
// kept for when there is none.
'use strict';

var CACHE_PREFIX = 'creator-life-';
var CACHE = CACHE_PREFIX + '@version@';
var KEPT = [/*@kept-files@*/];
var HASHED = /\.[0-9a-f]{16}\.(js|wasm|data)$/;

// A hashed file an older build's cache holds is the same file: it is copied over, not fetched
// again, so a new build costs a phone only the files that changed.
function keep(cache, name) {
  var kept = HASHED.test(name) ? caches.match(name) : Promise.resolve(undefined);
  return kept.then(function (response) {
    return response ? cache.put(name, response) : cache.add(name);
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(KEPT.map(function (name) { return keep(cache, name); }));
  }).then(function () {
    // The old page already holds every file it needs, so the new worker need not wait for it.
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf(CACHE_PREFIX) === 0 && name !== CACHE;
    }).map(function (name) {
      return caches.delete(name);
    }));
  }).then(function () {
    return self.clients.claim();
  }));
});

function fromCache(request) {
  // The page's address carries the program's options; the kept copy answers for any of them.
  return caches.open(CACHE).then(function (cache) {
    return cache.match(request, { ignoreSearch: request.mode === 'navigate' });
  });
}

function fromNetworkKeeping(request) {
  return fetch(request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(CACHE).then(function (cache) { return cache.put(request, copy); });
    }
    return response;
  }, function (error) {
    return fromCache(request).then(function (kept) {
      if (kept) return kept;
      throw error;
    });
  });
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  // The test runner's reports are posts; other origins are not ours to keep.
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (HASHED.test(new URL(request.url).pathname)) {
    event.respondWith(fromCache(request).then(function (kept) {
      return kept || fetch(request);
    }));
  } else {
    event.respondWith(fromNetworkKeeping(request));
  }
});

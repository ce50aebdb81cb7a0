// Keeps the game's files so that it plays without a network after its first load. Each build
// stamps its own version and file list here; a new build installs beside the old one, takes over
// at once and drops the old files, so the next load runs the new version. The save lives in
// localStorage, which no cache change touches.
const VERSION = /*@VERSION@*/;
const FILES = /*@FILES@*/;
const CACHE = `tycoon-${VERSION}`;

// A name carrying its content's hash never changes, so what the page just fetched under it is
// taken from the browser's cache as it is; every other file is asked for again, and the server
// answers "not modified" for what the page already has, so nothing is downloaded twice.
const HASHED = /\.[0-9a-f]{8,}\.[a-z0-9]+$/;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: HASHED.test(file) ? 'force-cache' : 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys
      .filter((key) => key.startsWith('tycoon-') && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(request)));
});

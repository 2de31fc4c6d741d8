// The page's service worker: it keeps the page's files, so that the page opens with no network
// once it has been visited. Every file comes from what it keeps, and only when it has none
// from the network.
//
// A new version of the page brings a new copy of this file, whose VERSION is a digest of all
// the files. The browser compares this file with the one it has at each visit; when it differs,
// it installs the new worker beside the old one, which keeps the new files under the new
// version's name and takes over at once, dropping the old files. The page open at that visit
// has all its files already and goes on with them; from the next visit on the page is the new
// version.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const KEPT = "namewise-" + VERSION;

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(KEPT)
    .then((c) => c.addAll(FILES.map((f) => new Request(f, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("namewise-") && n !== KEPT)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (e) => {
  const r = e.request;
  if (r.method !== "GET" || new URL(r.url).origin !== self.location.origin) return;
  // The page itself, under whatever address it was opened by.
  const key = r.mode === "navigate" ? new URL("index.html", self.registration.scope).href : r;
  e.respondWith(caches.open(KEPT)
    .then((c) => c.match(key, { ignoreSearch: true }))
    .then((kept) => kept || fetch(r)));
});

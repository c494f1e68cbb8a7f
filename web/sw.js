// Keeps the whole site on the device after one visit, so that the levels
// start again with no network and at once. The build writes the site's
// files and a version made from their contents into this script; a new
// build is a new script, which the browser fetches when a page opens and
// installs in place of the old one.
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;
const PREFIX = "pelmora " + self.registration.scope + " ";
const CACHE = PREFIX + VERSION;

// Each file is asked of the server only if the copy the browser already
// has (the page and the level just loaded) is not the server's: the
// browser's cache asks with that copy's validators, and a file that did not
// change comes back as "not modified", without its body. So a first visit
// fetches each file once, and a new build still brings every changed one.
self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The settings in an address (play.html?level=2&PELMORA_SOUND=off) do not
// change the file; the site's own address is its list.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  const scope = self.registration.scope;
  if (request.method !== "GET" || !request.url.startsWith(scope)) return;
  const root = request.url.split("?")[0] === scope;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(root ? "index.html" : request, { ignoreSearch: true })) || fetch(request);
  })());
});

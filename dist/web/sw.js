// The page's service worker: it keeps the files of one version of the game, so that after one
// visit the game starts and plays with the network gone. The build writes the version and its
// files, each with its SHA-256, into the copy of this file in the site (service-worker.cmake); a
// new build is a new version. A version is kept only whole: each file is fetched from the server
// and checked against its digest before the version may take over. It takes over once no page of
// the version before it is open (the browser's own rule for a waiting worker), or when a page that
// is starting asks it to before it loads anything of the game (page.js), which then starts again
// on it; so no page ever runs on a mix of two versions. Once a version runs, the other versions' files go.
"use strict";

const version = "@VERSION@";
const files = @FILES@;
const cacheName = `zumbra3-${version}`;

async function digest(response) {
  const hash = await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer());
  return Array.from(new Uint8Array(hash), (b) => b.toString(16).padStart(2, "0")).join("");
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    for (const [file, sha256] of Object.entries(files)) {
      const response = await fetch(new Request(file, { cache: "no-cache" }));
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      // The server may already hold a newer build: this version is then not taken at all.
      if ((await digest(response)) !== sha256) throw new Error(`${file} is not this version's`);
      if (file === "index.html") await cache.put("./", response.clone());
      await cache.put(file, response);
    }
  })());
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (/^zumbra3-[0-9a-f]{16}$/.test(name) && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    return (await cache.match(event.request, { ignoreSearch: true })) ?? fetch(event.request);
  })());
});

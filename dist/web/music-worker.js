// The worker that gives the page the game's tune (page.js starts it): the WAVE file that
// zumbra3-music (tools/assetgen) composes, posted to the page as one ArrayBuffer. The first visit
// of a version composes it and keeps it in the browser's cache under the digest of the composer,
// so that later visits only read it back; where the page may not keep anything (no secure
// context, no room), it is composed each time.
"use strict";

const post = self.postMessage.bind(self);

(async () => {
  const composer = new Uint8Array(await (await fetch("zumbra3-music.wasm")).arrayBuffer());
  let cache = null;
  let key = null;
  try {
    const hash = new Uint8Array(await crypto.subtle.digest("SHA-256", composer));
    key = `zumbra3-music-${Array.from(hash.slice(0, 8), (b) => b.toString(16).padStart(2, "0")).join("")}.wav`;
    cache = await caches.open("zumbra3-music");
    const kept = await cache.match(key);
    if (kept) {
      const wave = await kept.arrayBuffer();
      post(wave, [wave]);
      return;
    }
  } catch (error) {
    cache = null;
  }

  // The composer posts the file itself when it is done; it is kept first (the page ends this
  // worker as soon as it has it), with the tunes of other versions taken away.
  self.postMessage = async (wave) => {
    try {
      if (cache) {
        for (const old of await cache.keys()) await cache.delete(old);
        await cache.put(key, new Response(wave.slice(0), { headers: { "Content-Type": "audio/wav" } }));
      }
    } catch (error) {
      // Not kept: composed again next time.
    }
    post(wave, [wave]);
  };
  self.Module = { wasmBinary: composer };
  importScripts("zumbra3-music.js");
})().catch(() => post(null));

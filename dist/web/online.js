// The online records table, where the page is served by zumbra3-server (its /api answers): the
// games played in the page that make the player's table are sent to it, and the best ten show
// beside the game, each with "смотреть", which plays that entry's recorded game in the page
// (page.js, ?watch=ID). Where nothing answers (any other server, no network) the page stays as it
// is.
(() => {
  "use strict";

  const panel = document.getElementById("online");
  const list = document.getElementById("online-list");
  const canvas = document.getElementById("canvas");
  const watching = new URLSearchParams(location.search).get("watch");

  // Whether the table is there, asked for as the page opens, beside the game's own downloads: the
  // game is told its address (--online, the folder of this page) before it starts, so the start
  // waits for the answer only while it comes later than the game's files, and 3 s at most.
  const tableThere = fetch("api/health", { cache: "no-store", signal: AbortSignal.timeout?.(3000) })
    .then((reply) => reply.ok && (reply.headers.get("Content-Type") || "").startsWith("application/json"))
    .catch(() => false);
  if (!watching) {
    const Module = window.Module = window.Module || {};
    (Module.preRun ??= []).push(() => {
      Module.addRunDependency("online table");
      tableThere.then((there) => {
        // The game reads its arguments as it starts: page.js's, which are these.
        if (there) Module.arguments.push("--online", new URL(".", location.href).href);
        Module.removeRunDependency("online table");
      });
    });
  }

  function row(entry, index) {
    const item = document.createElement("li");
    const place = document.createElement("span");
    place.className = "place";
    place.textContent = `${index + 1}.`;
    const name = document.createElement("span");
    name.className = "name";
    name.textContent = entry.name;
    const score = document.createElement("span");
    score.className = "score";
    score.textContent = String(entry.score);
    const watch = document.createElement("a");
    watch.href = `?watch=${encodeURIComponent(entry.id)}`;
    watch.textContent = "смотреть";
    watch.title = "Посмотреть эту игру";
    item.append(place, name, score, watch);
    if (String(entry.id) === watching) {
      item.className = "watching";
      watch.textContent = "идёт";
      watch.removeAttribute("href");
    }
    return item;
  }

  async function show() {
    try {
      if (!(await tableThere)) return;
      const reply = await fetch("api/top", { cache: "no-store" });
      if (!reply.ok || !(reply.headers.get("Content-Type") || "").startsWith("application/json")) return;
      const entries = (await reply.json()).entries.slice(0, 10);
      list.replaceChildren(...entries.map(row));
      if (entries.length === 0) list.textContent = "Пока пусто: станьте первым!";
      document.documentElement.classList.add("online");
      window.dispatchEvent(new Event("resize"));  // the picture makes room for the table
    } catch (error) {
      // No table here: the game plays as it is.
    }
  }

  canvas.addEventListener("zumbra:shown", show, { once: true });
  panel.addEventListener("click", () => canvas.focus());
})();

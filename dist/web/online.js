// The online records table, where the page is served by zumbra3-server (its /api answers): the
// best ten beside the game, each with "смотреть", which plays that entry's recorded game in the
// page (page.js, ?watch=ID). Asked for once the game runs, so that it never holds up the start;
// where nothing answers (any other server, no network) the page stays as it is.
(() => {
  "use strict";

  const panel = document.getElementById("online");
  const list = document.getElementById("online-list");
  const canvas = document.getElementById("canvas");
  const watching = new URLSearchParams(location.search).get("watch");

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

// The game's picture on the page: as large as the window allows with its shape kept, sharp on
// every screen, with room for the hint to turn a phone held upright; full screen from the button
// or Alt+Enter, landscape where a phone can hold it so.
(() => {
  "use strict";

  const canvas = document.getElementById("canvas");
  const turn = document.getElementById("turn");
  const button = document.getElementById("fullscreen");

  // The canvas keeps the game's own pixels, every one (the game draws each frame at its own size):
  // the page scales it. Each picture pixel goes whole to the screen's pixels where the screen has
  // more of them than the picture; where it has fewer the browser blends them.
  function fit() {
    const width = canvas.width, height = canvas.height;
    if (width <= 1 || height <= 1) return;
    const hint = turn.offsetHeight > 0 ? turn.offsetHeight + 12 : 0;
    // The online table, where it shows, keeps its strip on the right (online.js).
    const online = document.getElementById("online");
    const beside = online && online.offsetWidth > 0 ? 2 * (online.offsetWidth + 24) : 0;
    const scale = Math.min((window.innerWidth - beside) / width, (window.innerHeight - hint) / height);
    canvas.style.width = `${Math.floor(width * scale)}px`;
    canvas.style.height = `${Math.floor(height * scale)}px`;
    canvas.style.imageRendering = scale * window.devicePixelRatio >= 1 ? "pixelated" : "auto";
    canvas.dispatchEvent(new Event("zumbra:fitted"));
  }
  window.addEventListener("resize", fit);
  window.visualViewport?.addEventListener("resize", fit);
  canvas.addEventListener("zumbra:shown", fit);
  // The game's canvas changes size with the window of the game that draws on it.
  new MutationObserver(fit).observe(canvas, { attributes: true, attributeFilter: ["width", "height"] });
  // The hint comes and goes with the phone's turning and with the page learning it is on a touch screen.
  new ResizeObserver(fit).observe(turn);

  const fullScreenElement = () => document.fullscreenElement ?? document.webkitFullscreenElement;

  // Full screen where the browser allows it (not every phone's does for a page), and there the
  // landscape that a phone then lets a page keep.
  function toggleFullScreen() {
    const page = document.documentElement;
    if (fullScreenElement()) {
      (document.exitFullscreen ?? document.webkitExitFullscreen).call(document);
    } else {
      const request = page.requestFullscreen ?? page.webkitRequestFullscreen;
      Promise.resolve(request.call(page, { navigationUI: "hide" }))
        .then(() => screen.orientation?.lock?.("landscape"))
        .catch(() => {});
    }
    canvas.focus();
  }
  if (document.fullscreenEnabled || document.webkitFullscreenEnabled) button.addEventListener("click", toggleFullScreen);
  else button.hidden = true;
  // Alt+Enter, as on the desktop. The key is the page's; the game does not see it.
  window.addEventListener("keydown", (event) => {
    if (event.altKey && (event.key === "Enter" || event.code === "Enter" || event.code === "NumpadEnter")) {
      event.preventDefault();
      event.stopImmediatePropagation();
      if (!event.repeat && !button.hidden) toggleFullScreen();
    }
  }, { capture: true });

  canvas.addEventListener("zumbra:ended", () => {
    if (fullScreenElement()) (document.exitFullscreen ?? document.webkitExitFullscreen).call(document);
  });
})();

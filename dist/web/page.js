// The page around the game: it checks that the browser can run it, shows the loading, scales the
// game's picture to the window, goes full screen, lets the sound start, and says when the game has
// ended. The game itself is zumbra3.js and zumbra3.wasm, its pictures and music zumbra3.data.
(() => {
  "use strict";

  const canvas = document.getElementById("canvas");
  const panel = document.getElementById("panel");
  const fill = document.getElementById("fill");
  const message = document.getElementById("message");

  function say(text, progress) {
    panel.style.display = "flex";
    message.textContent = text;
    document.getElementById("bar").style.display = progress === undefined ? "none" : "block";
    if (progress !== undefined) fill.style.width = `${Math.round(progress * 100)}%`;
  }

  // The picture keeps its shape: as large as the window allows, black bars beside or above it. The
  // game's canvas changes size with the window of the game that draws on it.
  function fit() {
    const width = canvas.width, height = canvas.height;
    if (width <= 1 || height <= 1) return;
    const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
    canvas.style.width = `${Math.floor(width * scale)}px`;
    canvas.style.height = `${Math.floor(height * scale)}px`;
  }
  window.addEventListener("resize", fit);
  new MutationObserver(fit).observe(canvas, { attributes: true, attributeFilter: ["width", "height"] });

  // Full screen through the browser: the button, or Alt+Enter, as on the desktop. The key is the
  // page's; the game does not see it.
  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
    canvas.focus();
  }
  document.getElementById("fullscreen").addEventListener("click", toggleFullScreen);
  window.addEventListener("keydown", (event) => {
    if (event.altKey && (event.key === "Enter" || event.code === "Enter" || event.code === "NumpadEnter")) {
      event.preventDefault();
      event.stopImmediatePropagation();
      if (!event.repeat) toggleFullScreen();
    }
  }, { capture: true });

  // Browsers let a page make sound only after the player has done something on it: the sound the
  // game started meanwhile begins with the first click or key.
  function letSoundPlay() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "suspended") audio.resume();
  }
  for (const kind of ["pointerdown", "keydown", "touchstart"])
    window.addEventListener(kind, letSoundPlay, { capture: true, passive: true });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  function webAssemblyWorks() {
    try {
      return typeof WebAssembly === "object" &&
             new WebAssembly.Instance(new WebAssembly.Module(Uint8Array.of(0, 97, 115, 109, 1, 0, 0, 0))) instanceof
               WebAssembly.Instance;
    } catch (error) {
      return false;
    }
  }

  function firstFrame() {
    panel.style.display = "none";
    canvas.style.display = "block";
    fit();
    canvas.focus();
    window.zumbraReadyMs = performance.now();
    window.zumbraReady = true;
  }

  const Module = window.Module = {
    canvas,
    // A window of its own size (the page scales it), the records in the browser's storage.
    arguments: ["--windowed", "--records", "/records/zu3.zu3"],
    print: (line) => console.log(line),
    printErr: (line) => {
      if (!window.zumbraReady && / first frame: Zumbra3!$/.test(line)) firstFrame();
      console.warn(line);
    },
    // The data's download: "Downloading data... (done/total)".
    setStatus: (text) => {
      const got = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (got) say("Загрузка…", Number(got[1]) / Number(got[2]));
    },
    monitorRunDependencies: (left) => {
      if (left === 0 && !window.zumbraReady) say("Запуск…", 1);
    },
    onExit: () => {
      canvas.style.display = "none";
      if (document.fullscreenElement) document.exitFullscreen();
      say("Игра окончена. До новых встреч!");
      document.getElementById("again").style.display = "inline-block";
    },
    onAbort: (what) => {
      canvas.style.display = "none";
      say(`Игра остановилась из-за ошибки: ${what}`);
    },
  };

  function load(source) {
    const script = document.createElement("script");
    script.src = source;
    script.async = false;
    script.onerror = () => say(`Не удалось загрузить ${source}. Проверьте соединение и обновите страницу.`);
    document.body.appendChild(script);
  }

  if (webAssemblyWorks()) {
    say("Загрузка…", 0);
    load("zumbra3-data.js");
    load("zumbra3.js");
  } else {
    say("Этот браузер не умеет запускать WebAssembly, а без него игра не пойдёт. " +
        "Откройте страницу в свежем Chromium, Firefox, Safari или Edge.");
  }
})();

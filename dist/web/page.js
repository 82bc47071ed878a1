// The page around the game: it checks that the browser can run it, shows the loading, starts the
// game and says when it has ended. The game itself is zumbra3.js and zumbra3.wasm, its pictures
// and faces zumbra3.data; its tune is composed here by zumbra3-music.js in a worker once it runs;
// screen.js fits its picture to the window and goes full screen, touch.js makes it a touch
// screen's game.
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
    // A compressed download can count past the size it announced: the bar stops at its end.
    if (progress !== undefined) fill.style.width = `${Math.round(Math.min(1, progress) * 100)}%`;
  }

  // WebAssembly as the game is built for it: with its instructions that fill and copy memory
  // (a module of one function that fills nothing, memory.fill, must be valid).
  function webAssemblyWorks() {
    try {
      return typeof WebAssembly === "object" &&
             WebAssembly.validate(Uint8Array.of(0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 0x60, 0, 0, 3, 2, 1, 0, 5, 3, 1, 0,
                                                1, 10, 13, 1, 11, 0, 0x41, 0, 0x41, 0, 0x41, 0, 0xfc, 11, 0, 11));
    } catch (error) {
      return false;
    }
  }

  function firstFrame() {
    panel.style.display = "none";
    canvas.style.display = "block";
    canvas.dispatchEvent(new Event("zumbra:shown"));
    canvas.focus();
    window.zumbraReadyMs = performance.now();
    window.zumbraReady = true;
    declareApp();
    composeMusic();
    keepForNextTime();
  }

  // The page's icon and its app's manifest (with which Chromium checks the app and fetches its
  // icons): declared once the game has started, so that none of it shares the network with the
  // game's own download.
  function declareApp() {
    if (document.querySelector('link[rel="manifest"]')) return;
    document.querySelector('link[rel="icon"]').href = "icon.png";
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.appendChild(manifest);
  }

  // Once the game runs, the service worker (sw.js) keeps this version of it for the next visit,
  // also with the network gone; and the browser is asked to keep the page's storage (the records)
  // when it runs short of room. Neither asks anything of the player; without them the game plays
  // on as it is.
  function keepForNextTime() {
    navigator.serviceWorker?.register("sw.js").catch(() => {});
    navigator.storage?.persist?.().catch(() => {});
  }

  // A window of its own size (the page scales it), the records in the browser's storage. With
  // ?record in the address the game is also recorded as it is played, into /tmp/zumbra3.zs in the
  // page's memory (FS.readFile), for whoever tests the page.
  const gameArguments = ["--windowed", "--records", "/records/zu3.zu3"];
  const asked = new URLSearchParams(location.search);
  if (asked.has("record")) gameArguments.push("--record", "/tmp/zumbra3.zs");
  // ?watch=ID plays that entry of the online table's recorded game, as --replay does on the
  // desktop: fetched from the page's server (online.js) before the game starts.
  const watching = /^\d{1,18}$/.test(asked.get("watch") ?? "") ? asked.get("watch") : null;
  const watchFile = "/tmp/watch.zs";
  if (watching) gameArguments.push("--replay", watchFile);

  // The other scripts of the page have hung their hooks on it already.
  const Module = window.Module = Object.assign(window.Module || {}, {
    canvas,
    arguments: gameArguments,
    print: (line) => console.log(line),
    printErr: (line) => {
      if (!window.zumbraReady && / first frame: Zumbra3!( replay: .*)?$/.test(line)) firstFrame();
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
      canvas.dispatchEvent(new Event("zumbra:ended"));
      const again = document.getElementById("again");
      if (watching) {
        say("Запись игры показана. Теперь ваша очередь!");
        again.textContent = "Играть";
        again.onclick = () => { location.href = location.pathname; };
      } else {
        say("Игра окончена. До новых встреч!");
      }
      again.style.display = "inline-block";
    },
    onAbort: (what) => {
      canvas.style.display = "none";
      say(`Игра остановилась из-за ошибки: ${what}`);
    },
  });

  // The tune: composed in a worker once the game's menu is on the screen (most of a second of a
  // second core on the first visit of a version, then read back from the browser's cache:
  // music-worker.js), where the file would be half a megabyte more to download, and where composing
  // it beside the game's start would take a core from the start on a small machine. The game only
  // plays it once a game begins, after a click, which the browser asks for before any sound anyway.
  // Until it is there the game knows it as coming (zumbraFilesComing, platform/web/page_files.cpp),
  // opens it when it comes, and starts it then if a game has begun. Without a worker, if it fails,
  // or if it has given nothing in 30 s, the game plays on without music, as wherever its music file
  // is missing.
  const tune = { folder: "/data/Music", name: "Zumbra3.wav" };
  let tuneArrived;
  const tuneComing = new Promise((resolve) => { tuneArrived = resolve; });
  (Module.preRun ??= []).push(() => {
    const file = `${tune.folder}/${tune.name}`;
    Module.zumbraFilesComing = new Set([file]);
    tuneComing.then((bytes) => {
      if (bytes) {
        Module.FS_createPath("/", tune.folder.slice(1), true, true);
        Module.FS_createDataFile(tune.folder, tune.name, bytes, true, true, true);
      }
      Module.zumbraFilesComing.delete(file);
    });
  });

  function composeMusic() {
    try {
      const worker = new Worker("music-worker.js");
      worker.onmessage = (event) => {
        worker.terminate();
        tuneArrived(event.data ? new Uint8Array(event.data) : undefined);
      };
      worker.onerror = () => tuneArrived(undefined);
      setTimeout(() => {
        worker.terminate();
        tuneArrived(undefined);
      }, 30000);
    } catch (error) {
      tuneArrived(undefined);
    }
  }

  function load(source) {
    const script = document.createElement("script");
    script.src = source;
    script.async = false;
    script.onerror = () => say(`Не удалось загрузить ${source}. Проверьте соединение и обновите страницу.`);
    document.body.appendChild(script);
  }

  // A newer version of the game that the service worker downloaded whole and checked during an
  // earlier visit waits for the pages of the version before it to go. It takes over now, before
  // anything of the game is loaded (its files of the version before go as it does), and the page
  // starts again on it: the next load after a new build is the new build, never a mix (sw.js).
  // Gives whether that is happening.
  async function newerVersionTakesOver() {
    if (!navigator.serviceWorker?.controller) return false;
    const waiting = (await navigator.serviceWorker.getRegistration().catch(() => null))?.waiting;
    if (!waiting) return false;
    navigator.serviceWorker.addEventListener("controllerchange", () => location.reload());
    waiting.postMessage("take over");
    return true;
  }

  // The recording to watch, into the game's files before it starts.
  async function fetchWatched() {
    const reply = await fetch(`api/entries/${watching}`, { cache: "no-store" });
    if (!reply.ok) throw new Error(String(reply.status));
    const { recording } = await reply.json();
    (Module.preRun ??= []).push(() => Module.FS_createDataFile("/tmp", "watch.zs", new TextEncoder().encode(recording), true, false, false));
  }

  async function start() {
    say("Загрузка…", 0);
    if (watching) {
      try {
        await fetchWatched();
      } catch (error) {
        say("Не удалось загрузить запись этой игры. Проверьте соединение и обновите страницу.");
        return;
      }
    }
    load("zumbra3-data.js");
    load("zumbra3.js");
  }

  if (webAssemblyWorks()) {
    // Should the newer version not take over at once, the version at hand plays.
    newerVersionTakesOver().then((takesOver) => setTimeout(start, takesOver ? 5000 : 0));
  } else {
    declareApp();
    say("Этот браузер не умеет запускать WebAssembly, а без него игра не пойдёт. " +
        "Откройте страницу в свежем Chromium, Firefox, Safari или Edge.");
  }
})();

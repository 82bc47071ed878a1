// Runs inside the game's program before it starts. The player's records live in the browser's
// IndexedDB: its folder is mounted at /records and read into memory before the game looks for the
// table there; each save stores it back whole, in one transaction (src/platform/web/).
Module.preRun = [].concat(Module.preRun || [], () => {
  FS.mkdir("/records");
  FS.mount(IDBFS, {}, "/records");
  addRunDependency("records");
  FS.syncfs(true, (error) => {
    // Without the browser's storage (a private window may refuse it) the game plays on and says
    // that the records cannot be kept when it saves one.
    if (error) console.error("zumbra3: the stored records cannot be read:", error);
    removeRunDependency("records");
  });
  // The game marks the steps of its start on standard error; the page learns from them when the
  // first frame of the menu is on the screen.
  ENV.ZUMBRA_START_TIMES = "1";
});

// The game on a touch screen. A tap is one press of the left button where the finger is: SDL takes
// the touch and gives the game the pointer's move there and the press, and the browser's own mouse
// events after a touch are stopped, so that the game hears each tap once. No gesture of the
// browser's acts on the game. The button in the corner is the Esc key a phone has not got, and the
// phone's keyboard types into a text box of the page laid over the game's edit box, whose letters
// reach the game as a keyboard's keys. Sound starts with the first touch.
(() => {
  "use strict";

  const canvas = document.getElementById("canvas");
  const typing = document.getElementById("typing");
  const page = document.documentElement;
  const Module = window.Module = window.Module || {};

  const Escape = 27, Enter = 13, Backspace = 8;
  // A key or a letter for the game, which then wakes to take it.
  function press(key) {
    Module._zumbra_press_key?.(key);
    Module.zumbraWake?.();
  }
  function type(letters) {
    for (const letter of letters) Module._zumbra_type_letter?.(letter.codePointAt(0));
    Module.zumbraWake?.();
  }

  // Browsers let a page make sound only after the player has done something on it, some only
  // inside the end of a touch: the sound the game started meanwhile begins then.
  function letSoundPlay() {
    const audio = Module.SDL2?.audioContext;
    if (audio && audio.state === "suspended") audio.resume();
  }
  for (const kind of ["pointerdown", "pointerup", "touchstart", "touchend", "mousedown", "click", "keydown"])
    window.addEventListener(kind, letSoundPlay, { capture: true, passive: true });

  // A touch screen: the pointer is a finger, or a touch has been seen.
  const isTouchScreen = () => page.classList.contains("touch");
  function touchScreen() {
    if (isTouchScreen()) return;
    page.classList.add("touch");
    if (box) showTyping(true);
  }
  if (matchMedia("(any-pointer: coarse)").matches || navigator.maxTouchPoints > 0) page.classList.add("touch");
  window.addEventListener("touchstart", touchScreen, { capture: true, passive: true });

  // On the picture a touch is the game's alone: no mouse events of the browser's after it (SDL
  // stops them too; a browser that took its stop as passive would otherwise click twice), and no
  // gesture (double-tap zoom, pinch, scrolling, pull to refresh, the long-press menu) anywhere but
  // in the text box.
  for (const kind of ["touchstart", "touchend"])
    canvas.addEventListener(kind, (event) => event.preventDefault(), { passive: false });
  document.addEventListener("touchmove", (event) => {
    if (event.target !== typing) event.preventDefault();
  }, { passive: false });
  for (const kind of ["contextmenu", "selectstart", "dblclick", "gesturestart", "gesturechange"])
    document.addEventListener(kind, (event) => {
      if (event.target !== typing) event.preventDefault();
    }, { passive: false });

  // The corner button gives the game the Esc key (in play, the quit question), without taking the
  // keyboard's focus from the game.
  const escape = document.getElementById("escape");
  escape.addEventListener("pointerdown", (event) => event.preventDefault());
  escape.addEventListener("click", () => {
    press(Escape);
    if (!box) canvas.focus();
  });

  // The game's edit box (the name entry's, the cheat console's) in the canvas's pixels, while one
  // has the focus; and what the page has typed into it since it came.
  let box = null, sent = null;

  function placeTyping() {
    if (!box) return;
    const r = canvas.getBoundingClientRect();
    const across = r.width / canvas.width, down = r.height / canvas.height;
    Object.assign(typing.style, {
      left: `${r.left + box.x * across}px`, top: `${r.top + box.y * down}px`,
      width: `${box.width * across}px`, height: `${box.height * down}px`,
    });
  }
  canvas.addEventListener("zumbra:fitted", placeTyping);

  // The text box takes the game's text, selected as the game's is, and the focus: the phone's
  // keyboard comes up (where the browser wants a tap for it, a tap on the box brings it).
  function showTyping(coming) {
    typing.style.display = "block";
    placeTyping();
    if (!coming) return;
    typing.maxLength = box.maxLength > 0 ? box.maxLength : 524288;
    typing.value = box.text;
    sent = null;
    typing.focus({ preventScroll: true });
    typing.select();
  }

  function hideTyping() {
    const had = document.activeElement === typing;
    typing.style.display = "none";
    typing.value = "";
    if (had) canvas.focus();
  }

  // Called by the game (src/platform/sdl/web/) as its box comes, moves and goes. A keyboard of a
  // desktop types into the game itself.
  Module.zumbraTextBox = (told) => {
    const coming = told !== null && box === null;
    box = told;
    if (!box) hideTyping();
    else if (isTouchScreen()) showTyping(coming);
  };

  // What the text box holds now goes to the game's box as keys: Backspace for each letter that
  // differs from what was sent, then the letters that follow; as the game's box does, no more than
  // its most. The first change clears the game's box of what it held first (selected, as the
  // text box's was), however the player changed the selection.
  function follow() {
    if (!box) return;
    let wanted = Array.from(typing.value);
    if (box.maxLength > 0) wanted = wanted.slice(0, box.maxLength);
    if (sent === null) {
      for (let i = 0; i <= Array.from(box.text).length; ++i) press(Backspace);
      sent = [];
    }
    let same = 0;
    while (same < sent.length && same < wanted.length && sent[same] === wanted[same]) ++same;
    for (let i = same; i < sent.length; ++i) press(Backspace);
    type(wanted.slice(same));
    sent = wanted;
  }
  typing.addEventListener("input", follow);

  // The keyboard's Enter (Done, Go) confirms as Enter does, Esc is Esc; no key typed here reaches
  // the game's own keyboard handlers as well.
  typing.addEventListener("keydown", (event) => {
    event.stopPropagation();
    if (event.isComposing) return;
    if (event.key === "Enter" || event.key === "Escape") {
      event.preventDefault();
      follow();
      press(event.key === "Enter" ? Enter : Escape);
    }
  });
  for (const kind of ["keypress", "keyup"]) typing.addEventListener(kind, (event) => event.stopPropagation());
  document.getElementById("typing-form").addEventListener("submit", (event) => {
    event.preventDefault();
    follow();
    press(Enter);
  });
})();

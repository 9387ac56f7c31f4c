// JavaScript the game's wasm imports, linked with --js-library.
mergeInto(LibraryManager.library, {
  // SDL 2.26 hands its audio context here to be resumed on the first gesture (this emscripten has
  // no such helper). Browsers start audio suspended until the player touches the page.
  $autoResumeAudioContext: function (context) {
    if (typeof document === "undefined" || !context || !context.resume) return;
    const events = ["pointerdown", "touchend", "keydown", "mousedown"];
    const resume = function () {
      if (context.state !== "suspended") {
        events.forEach((name) => document.removeEventListener(name, resume, true));
        return;
      }
      context.resume();
    };
    events.forEach((name) => document.addEventListener(name, resume, true));
  },
});

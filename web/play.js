// Plays one level, named in the address (play.html?level=1), in the whole
// window. The level's program runs on the canvas; when it ends, the page
// goes back to the list. Settings that the desktop takes from the
// environment (PELMORA_ADAPTER=ega, PELMORA_SOUND=off) may be given in the
// address too; in the browser PELMORA_TRACE names a file in the page's
// memory (Module.FS).
"use strict";

(function () {
  const params = new URLSearchParams(location.search);
  const level = params.get("level") || "";
  const output = [];

  function showMessage(text) {
    document.getElementById("message-text").textContent = text;
    document.getElementById("message-output").textContent = output.join("\n");
    document.getElementById("message").hidden = false;
  }

  // The settings of the address: as the desktop takes them from the
  // environment; the list passes its own on to every level and back.
  const settings = {};
  for (const [name, value] of params)
    if (/^PELMORA_[A-Z]+$/.test(name)) settings[name] = value;

  function backToList() {
    const query = new URLSearchParams(settings).toString();
    location.replace("index.html" + (query ? "?" + query : ""));
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  const fullscreen = document.getElementById("fullscreen");
  fullscreen.addEventListener("click", toggleFullscreen);
  document.addEventListener("fullscreenchange", () => {
    fullscreen.textContent = document.fullscreenElement ? "Leave full screen" : "Full screen";
  });
  if (!document.documentElement.requestFullscreen) fullscreen.hidden = true;

  // A tap acts at once and never takes the keyboard's focus, so the keys
  // of a real keyboard keep going to the level.
  for (const button of document.querySelectorAll("#keypad button")) {
    button.tabIndex = -1;
    button.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      button.classList.add("pressed");
      setTimeout(() => button.classList.remove("pressed"), 150);
      if (window.Module && Module.pelmoraPress)
        Module.pelmoraPress(button.dataset.code, button.dataset.key);
    });
  }

  if (!/^[1-4]$/.test(level)) {
    showMessage("There is no such level.");
    return;
  }
  document.title = "Pelmora (Level " + level + ")";

  window.Module = {
    canvas: document.getElementById("canvas"),
    preRun: [() => Object.assign(Module.ENV, settings)],
    print: (line) => output.push(line),
    printErr: (line) => console.warn(line),
    // The start-up's error prompt has no terminal to wait on here: the
    // message stays on the page instead.
    stdin: () => null,
    // 0: the pupil left the score screen; 2: Ctrl+Break.
    onExit: (status) => {
      if (status === 0 || status === 2) backToList();
      else showMessage("Level " + level + " could not start.");
    },
    onAbort: () => showMessage("Level " + level + " stopped with an error."),
  };

  const script = document.createElement("script");
  script.src = "pelmora" + level + ".js";
  script.onerror = () => showMessage("Level " + level + " is not on this site yet.");
  document.body.appendChild(script);
})();

// The level page's own controls: the on-screen keypad, which shows the keys
// the level waits for; the Sound and Full screen buttons; and the way back
// to the list, asked first while the level's problems are not done.
"use strict";

window.PelmoraControls = function (page) {
  const body = document.body;
  const said = page.said;

  // A tap acts at once, as it touches, and never takes the keyboard's
  // focus, so the keys of a real keyboard keep going to the level. A click
  // (Enter or Space on the focused key, a switch, a screen reader) acts as
  // well; the click that follows a tap is the tap's and acts no more.
  const TAP_CLICK_MILLIS = 1000;
  for (const button of document.querySelectorAll("#keypad button")) {
    let tappedAt = -Infinity;
    const press = () => {
      button.classList.add("pressed");
      setTimeout(() => button.classList.remove("pressed"), 150);
      if (window.Module && Module.pelmoraPress)
        Module.pelmoraPress(button.dataset.code, button.dataset.key);
    };
    button.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      tappedAt = event.timeStamp;
      press();
    });
    button.addEventListener("click", (event) => {
      const tapped = event.timeStamp - tappedAt < TAP_CLICK_MILLIS;
      tappedAt = -Infinity;
      if (!tapped) press();
    });
  }

  // A control clicked with the mouse or a finger gives the focus back, so
  // that the next Enter turns the level's page again.
  function letGoAfterPointer(event) {
    if (event.detail > 0) event.currentTarget.blur();
  }

  // At a prompt the level wants Enter, in an answer slot a digit. The
  // course's only prompt after its answers is the score screen's, so a
  // prompt after a key was read means the score is shown.
  let keyRead = false;
  let scoreShown = false;
  function setWaiting(what) {
    if (what) body.dataset.awaiting = what;
    else delete body.dataset.awaiting;
    if (what === "key") keyRead = true;
    if (what === "line" && keyRead) scoreShown = true;
  }

  // The sound: off and on at once, carried on as PELMORA_SOUND like a
  // setting of the address. The level's timing is the same either way.
  const sound = document.getElementById("sound");
  function showSound() {
    const on = page.settings.PELMORA_SOUND !== "off";
    sound.textContent = on ? said.soundOn : said.soundOff;
    sound.setAttribute("aria-pressed", String(on));
  }
  sound.addEventListener("click", (event) => {
    const on = page.settings.PELMORA_SOUND === "off";
    if (on) delete page.settings.PELMORA_SOUND;
    else page.settings.PELMORA_SOUND = "off";
    if (window.Module && Module.pelmoraSpeaker) Module.pelmoraSpeaker.setMuted(!on);
    showSound();
    page.settingsChanged();
    letGoAfterPointer(event);
  });
  showSound();

  const fullscreen = document.getElementById("fullscreen");
  fullscreen.addEventListener("click", (event) => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
    letGoAfterPointer(event);
  });
  document.addEventListener("fullscreenchange", () => {
    fullscreen.textContent = document.fullscreenElement ? said.leaveFullScreen : said.fullScreen;
  });
  if (!document.documentElement.requestFullscreen) fullscreen.hidden = true;

  // Leaving in the middle of a level loses its score: asked first.
  const ask = document.getElementById("ask-leave");
  document.getElementById("leave").addEventListener("click", (event) => {
    if (!page.isRunning() || scoreShown) return;
    event.preventDefault();
    ask.hidden = false;
    document.getElementById("stay").focus();
  });
  function stay() {
    ask.hidden = true;
    document.activeElement.blur();
  }
  document.getElementById("stay").addEventListener("click", stay);
  // While it asks, the keys answer the question and do not reach the level
  // (this listener comes before the level's); the browser's own keys still
  // work.
  window.addEventListener("keydown", (event) => {
    if (ask.hidden) return;
    event.stopImmediatePropagation();
    if (event.key === "Escape") stay();
  }, true);

  return { setWaiting };
};

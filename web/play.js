// Plays one level, named in the address (play.html?level=1), in the whole
// window. The level's program runs on the canvas; when it ends, the page
// goes back to the list. Settings that the desktop takes from the
// environment (PELMORA_ADAPTER=ega, PELMORA_SOUND=off) may be given in the
// address too; in the browser PELMORA_TRACE names a file in the page's
// memory (Module.FS). Whatever keeps a level from loading or starting is
// said on the page, in words, with the program's own lines.
"use strict";

(function () {
  const site = PelmoraSite;
  const level = new URLSearchParams(location.search).get("level") || "";
  const settings = site.settingsOf(location.search);
  const script = "pelmora" + level + ".js";
  // The level carries English's texts; another language's come beside it.
  const language = PelmoraTexts.chosen(settings);
  const languageScript = language === "en" ? "" : "course-" + language + ".js";
  const output = [];
  let running = false;
  let ended = false;
  let kept = false;

  function settingsChanged() {
    site.carrySettings(settings, level);
    history.replaceState(null, "", site.address("play.html?level=" + encodeURIComponent(level), settings));
  }
  site.carrySettings(settings, level);
  // The page in the level's language; the level gets it even when the
  // address names none (the browser's own), without adding it there.
  const said = PelmoraTexts.show(language);
  document.getElementById("fullscreen").textContent = said.fullScreen;
  const controls = PelmoraControls({ settings, settingsChanged, said, isRunning: () => running });

  const loading = document.getElementById("loading");
  function fail(reason) {
    if (ended) return;
    ended = true;
    running = false;
    loading.hidden = true;
    document.getElementById("message-text").textContent = reason;
    document.getElementById("message-output").textContent = output.join("\n");
    document.getElementById("message").hidden = false;
    document.getElementById("message-back").focus();
  }

  // The page's messages in the level's language.
  const say = (message, values = {}) =>
    PelmoraTexts.fill(said[message], { n: level, level, script, ...values });
  // The build's levels, filled in as the site is built.
  const levels = "@PELMORA_LEVELS_LINE@".split(" ");
  if (!levels.includes(level)) {
    fail(say("noLevel", { first: levels[0], last: levels[levels.length - 1] }));
    return;
  }
  document.title = `Pelmora (${said.level} ${level})`;
  document.getElementById("level-name").textContent = say("levelHeading");
  loading.textContent = say("loadingLevel");

  // Why a script of the level's did not come: asked again of the server,
  // which says whether the file is there and as what it is sent.
  async function whyNotLoaded(script) {
    if (location.protocol === "file:") return say("notInFolder", { script });
    let response;
    try {
      response = await fetch(script, { method: "HEAD", cache: "no-store" });
    } catch {
      return say("noNetwork", { script });
    }
    if (!response.ok) return say("serverAnswered", { answer: `${response.status} ${response.statusText}`, script });
    const type = (response.headers.get("Content-Type") || "no type").split(";")[0];
    if (!/javascript|ecmascript/i.test(type)) return say("wrongType", { type, script });
    return say("refused", { script });
  }

  // The program's lines tell why it did not start: a refused setting names
  // itself; a display that cannot be used says "Graphics error".
  function whyNotStarted(status) {
    const refused = output.map((l) => /^pelmora: (PELMORA_[A-Z]+)/.exec(l)).find(Boolean);
    if (refused) return say("settingRefused", { setting: refused[1] });
    // Its first line is the heading of a graphics error, in the level's
    // language: "Graphics error: ", "Grafikfehler: ", ...
    if (status === 1 && output.length >= 2 && /^[^:]+ ?: /.test(output[0]))
      return say("noScreen");
    return say("notStarted", { status });
  }

  window.addEventListener("error", (event) => {
    const file = event.filename || "";
    const ours = [script, languageScript].find((name) => name && file.endsWith("/" + name));
    if (ours && !running)
      fail(say("damaged", { reason: event.message, script: ours }));
    else if (running)
      fail(say("stopped", { reason: event.message }));
  });

  // What the screen says, for assistive technology: a paragraph a line, in
  // reading order, to be read at any time, in a polite live region. A line
  // with something new on it comes in as a new paragraph and is said once;
  // a line that stays keeps its paragraph and is not said again. A new
  // paragraph comes in empty and takes its words a moment later, each one
  // by itself: a screen reader that hears of several paragraphs added to
  // one region at once may say only the last. A line that only changed by
  // what left it (a digit cleared beside an "="), and a line that is only
  // the key the pupil just typed, which the screen reader said as it was
  // typed, come in quietly, out of the live region's say. The lines said
  // last are kept in the region's data-news for a look from outside.
  const screenWords = document.getElementById("screen-words");
  // Long enough for both engines to have told the screen reader of the
  // empty paragraph before its words come.
  const WORDS_AFTER_MILLIS = 300;
  let typed = "";
  window.addEventListener("keydown", (event) => {
    if (!event.ctrlKey && !event.altKey && !event.metaKey && [...event.key].length === 1) typed = event.key;
  }, true);
  const textOf = (p) => p.dataset.text;
  // The words of one look at the screen come a step apart, so that each
  // line is told apart from the next and said in its place: Chromium tells
  // of the changes of one moment in no set order. A step is the time Orca
  // takes to say one line of a live region anyway.
  const WORDS_STEP_MILLIS = 100;
  let fillFrom = 0;
  function paragraph(text, quiet) {
    const p = document.createElement("p");
    if (quiet) p.setAttribute("aria-live", "off");
    p.dataset.text = text;
    const now = performance.now();
    fillFrom = Math.max(now + WORDS_AFTER_MILLIS, fillFrom + WORDS_STEP_MILLIS);
    setTimeout(() => {
      p.textContent = text;
    }, fillFrom - now);
    return p;
  }
  function showWords(news, screen) {
    const lines = screen.split("\n").filter(Boolean);
    const fresh = news.split("\n").filter(Boolean);
    const old = [...screenWords.children];
    // The news is the screen's lines that hold something new, in its
    // order; the others are those already there, in theirs.
    let f = 0;
    let o = 0;
    const wanted = lines.map((line) => {
      if (f < fresh.length && fresh[f] === line) {
        ++f;
        return paragraph(line, line === typed);
      }
      let at = o;
      while (at < old.length && textOf(old[at]) !== line) ++at;
      if (at === old.length) return paragraph(line, true);
      o = at + 1;
      return old[at];
    });
    typed = "";
    for (const p of old) if (!wanted.includes(p)) p.remove();
    let before = null;
    for (let i = wanted.length - 1; i >= 0; --i) {
      if (wanted[i].parentNode !== screenWords || wanted[i].nextSibling !== before)
        screenWords.insertBefore(wanted[i], before);
      before = wanted[i];
    }
    if (fresh.length) screenWords.dataset.news = fresh.join("\n");
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    preRun: [() => {
      Object.assign(Module.ENV, { PELMORA_LANGUAGE: language }, settings);
      if (languageScript) Module.FS.writeFile("/course-texts", window.PelmoraCourseTexts);
    }],
    onRuntimeInitialized: () => {
      running = true;
    },
    print: (line) => output.push(line),
    printErr: (line) => {
      output.push(line);
      console.info(line);
    },
    // The start-up's error prompt has no terminal to wait on here: the
    // message stays on the page instead.
    stdin: () => null,
    pelmoraWords: showWords,
    pelmoraScreenOpened: () => {
      loading.hidden = true;
    },
    // Once the title is up, the rest of the site is fetched for use
    // offline: not before, so that it does not slow the level down.
    pelmoraWaiting: (what) => {
      controls.setWaiting(what);
      if (what && !kept) {
        kept = true;
        site.keepForOffline();
      }
    },
    // 0: the pupil left the score screen; 2: Ctrl+Break.
    onExit: (status) => {
      running = false;
      if (status === 0 || status === 2) {
        ended = true;
        // Back on the list the focus is on the next level after a score,
        // on this one after leaving it.
        const next = status === 0 && levels.includes(String(Number(level) + 1)) ? String(Number(level) + 1) : level;
        location.replace(site.address("index.html", settings) + "#" + site.listPlace(next));
      } else {
        fail(whyNotStarted(status));
      }
    },
    onAbort: (what) => {
      const reason = String(what || "").replace(/^Aborted\((.*)\)$/s, "$1");
      if (running) fail(say("stopped", { reason }));
      else fail(say("notStartable", { reason }));
    },
  };

  // The keys go to the level's screen from the start: a screen reader,
  // finding the focus on an application, passes them on.
  document.getElementById("screen").focus({ preventScroll: true });

  function load(name, then) {
    const tag = document.createElement("script");
    tag.src = name;
    tag.onload = then;
    tag.onerror = () => whyNotLoaded(name).then(fail);
    document.body.appendChild(tag);
  }
  if (languageScript) load(languageScript, () => load(script));
  else load(script);
})();

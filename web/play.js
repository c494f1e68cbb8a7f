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
    site.carrySettings(settings);
    history.replaceState(null, "", site.address("play.html?level=" + encodeURIComponent(level), settings));
  }
  site.carrySettings(settings);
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

  // What the screen says, for assistive technology: the whole screen, a
  // paragraph a line, to be read at any time; and what is new on it, said
  // once in the polite live region. Said again, the same words are put in
  // afresh, so that a reader says them again.
  const screenWords = document.getElementById("screen-words");
  const screenNews = document.getElementById("screen-news");
  function paragraphs(element, text) {
    element.replaceChildren(...text.split("\n").filter(Boolean).map((line) => {
      const p = document.createElement("p");
      p.textContent = line;
      return p;
    }));
  }
  let pendingNews = "";
  let newsTimer = 0;
  function showWords(news, screen) {
    paragraphs(screenWords, screen);
    if (!news) return;
    pendingNews += (pendingNews ? "\n" : "") + news;
    screenNews.replaceChildren();
    clearTimeout(newsTimer);
    newsTimer = setTimeout(() => {
      paragraphs(screenNews, pendingNews);
      pendingNews = "";
    }, 50);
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
        location.replace(site.address("index.html", settings));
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

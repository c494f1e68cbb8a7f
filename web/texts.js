// The page's own words in each language of the course, and choosing one:
// PELMORA_LANGUAGE of the address, else the first of the browser's languages
// that the course has (its own country's form, else another of its
// language's: pt-PT takes pt_BR), else English. An element with
// data-text="name" shows the word of that name; data-label and data-title
// give its aria-label and title. The English is here; each other
// language's the build takes from its catalogue, po/<code>.po (page.*).
"use strict";

window.PelmoraTexts = (function () {
  const words = {
    en: {
      pageTitle: "Pelmora: a course on fractions",
      lead: "A course on fractions in @PELMORA_LEVEL_COUNT_WORD@ levels. Each level has a few lesson pages and then five problems, and gives a score at the end.",
      language: "Language",
      level: "Level",
      // Each level's line, as the build has it (cmake/levels.cmake).
      what1: "@LEVEL_ABOUT_1@.",
      what2: "@LEVEL_ABOUT_2@.",
      what3: "@LEVEL_ABOUT_3@.",
      what4: "@LEVEL_ABOUT_4@.",
      how: "Answers are typed on the keyboard, or tapped on the keys under the screen. Enter turns the page. Alt+Enter or the Full screen button fills the screen; the Sound button turns the sound off and on.",
      allLevels: "All levels",
      soundOn: "Sound on",
      soundOff: "Sound off",
      soundTitle: "Turn the sound off or on",
      fullScreen: "Full screen",
      leaveFullScreen: "Leave full screen",
      fullScreenTitle: "Full screen (Alt+Enter)",
      screen: "The level's screen",
      answerKeys: "Answer keys",
      enter: "Enter",
      loading: "Loading…",
      loadingLevel: "Loading Level {n}…",
      levelHeading: "Pelmora, Level {n}",
      askLeave: "Leave this level now? Its problems are not finished, and the score is lost.",
      stay: "Go on playing",
      leave: "Leave",
      back: "Back to the list",
      noLevel: "There is no level \"{level}\" here: the levels are {first} to {last}.",
      notInFolder: "Level {n} could not be loaded: the file {script} is not in the site's folder, or the browser may not read it.",
      noNetwork: "Level {n} could not be loaded: there is no network, and Level {n} was not kept on this device yet. Open it once while the network is there.",
      serverAnswered: "Level {n} could not be loaded: the web server answered \"{answer}\" for {script}.",
      wrongType: "Level {n} could not be loaded: the web server sends {script} as \"{type}\", and the browser runs it only when it is sent as JavaScript (text/javascript).",
      refused: "Level {n} could not be loaded: the browser refused to run {script}.",
      damaged: "Level {n} could not be loaded: the file {script} is damaged ({reason}). Copy or build the site again.",
      stopped: "Level {n} stopped with an error: {reason}",
      settingRefused: "Level {n} did not start: the setting {setting} in the address was refused.",
      noScreen: "Level {n} did not start: its screen could not be shown.",
      notStarted: "Level {n} did not start (status {status}).",
      notStartable: "Level {n} could not be started: the file {script} is damaged or incomplete ({reason}). Copy or build the site again.",
    },
@TRANSLATED_WORDS@  };
  // The names in the list, each in its own language.
  const names = { en: "English", @LANGUAGE_NAMES@ };
  const codes = Object.keys(words);

  // The course's code (gettext's: pt_BR) of a browser's language tag (BCP
  // 47: pt-BR), or undefined when the course has not that language.
  function offered(tag) {
    const [language, country] = String(tag).split(/[-_]/);
    const code = language.toLowerCase();
    if (country && codes.includes(code + "_" + country.toUpperCase()))
      return code + "_" + country.toUpperCase();
    return codes.find((c) => c === code) || codes.find((c) => c.split("_")[0] === code);
  }

  function chosen(settings) {
    if (codes.includes(settings.PELMORA_LANGUAGE)) return settings.PELMORA_LANGUAGE;
    for (const tag of navigator.languages || [navigator.language || ""]) {
      const code = offered(tag);
      if (code) return code;
    }
    return "en";
  }

  // The page's lang of a code: BCP 47, pt-BR for pt_BR.
  function tagOf(code) {
    return code.replace("_", "-");
  }

  function show(language) {
    const said = words[language] || words.en;
    document.documentElement.lang = tagOf(language);
    for (const element of document.querySelectorAll("[data-text]"))
      element.textContent = said[element.dataset.text];
    for (const element of document.querySelectorAll("[data-label]"))
      element.setAttribute("aria-label", said[element.dataset.label]);
    for (const element of document.querySelectorAll("[data-title]"))
      element.title = said[element.dataset.title];
    return said;
  }

  // A message with its {name}s filled in.
  function fill(message, values) {
    return message.replace(/\{(\w+)\}/g, (whole, name) => (name in values ? String(values[name]) : whole));
  }

  // Read in the page's head, so that the page is in its language from the
  // first thing a screen reader or an engine takes from it.
  document.documentElement.lang = tagOf(chosen({
    PELMORA_LANGUAGE: new URLSearchParams(location.search).get("PELMORA_LANGUAGE"),
  }));

  return { words, names, codes, chosen, show, fill, tagOf };
})();

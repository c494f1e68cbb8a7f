// The page's own words in each language of the course, and choosing one:
// PELMORA_LANGUAGE of the address, else the first of the browser's languages
// that the course has, else English. An element with data-text="name" shows
// the word of that name; data-label and data-title give its aria-label and
// title.
"use strict";

window.PelmoraTexts = (function () {
  const words = {
    en: {
      pageTitle: "Pelmora: a course on fractions",
      lead: "A course on fractions in four levels. Each level has a few lesson pages and then five problems, and gives a score at the end.",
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
    de: {
      pageTitle: "Pelmora: ein Kurs über Brüche",
      lead: "Ein Kurs über Brüche in vier Stufen. Jede Stufe hat einige Lernseiten und dann fünf Aufgaben, und am Ende gibt es ein Ergebnis.",
      language: "Sprache",
      level: "Stufe",
      what1: "@LEVEL_ABOUT_1_de@.",
      what2: "@LEVEL_ABOUT_2_de@.",
      what3: "@LEVEL_ABOUT_3_de@.",
      what4: "@LEVEL_ABOUT_4_de@.",
      how: "Die Antworten tippst du auf der Tastatur oder auf den Tasten unter dem Bild. Mit Enter geht es zur nächsten Seite. Alt+Enter oder der Knopf Vollbild füllt den Bildschirm; der Knopf Ton schaltet den Ton aus und ein.",
      allLevels: "Alle Stufen",
      soundOn: "Ton an",
      soundOff: "Ton aus",
      soundTitle: "Den Ton aus- oder einschalten",
      fullScreen: "Vollbild",
      leaveFullScreen: "Vollbild beenden",
      fullScreenTitle: "Vollbild (Alt+Enter)",
      screen: "Der Bildschirm der Stufe",
      answerKeys: "Antworttasten",
      enter: "Enter",
      loading: "Wird geladen…",
      loadingLevel: "Stufe {n} wird geladen…",
      levelHeading: "Pelmora, Stufe {n}",
      askLeave: "Diese Stufe jetzt verlassen? Die Aufgaben sind noch nicht fertig, und das Ergebnis geht verloren.",
      stay: "Weiterspielen",
      leave: "Verlassen",
      back: "Zurück zur Liste",
      noLevel: "Hier gibt es keine Stufe „{level}“: die Stufen sind {first} bis {last}.",
      notInFolder: "Stufe {n} konnte nicht geladen werden: die Datei {script} ist nicht im Ordner der Seite, oder der Browser darf sie nicht lesen.",
      noNetwork: "Stufe {n} konnte nicht geladen werden: es gibt kein Netz, und Stufe {n} ist auf diesem Gerät noch nicht gespeichert. Öffne sie einmal, solange das Netz da ist.",
      serverAnswered: "Stufe {n} konnte nicht geladen werden: der Webserver antwortete „{answer}“ für {script}.",
      wrongType: "Stufe {n} konnte nicht geladen werden: der Webserver schickt {script} als „{type}“, und der Browser führt sie nur aus, wenn sie als JavaScript (text/javascript) kommt.",
      refused: "Stufe {n} konnte nicht geladen werden: der Browser hat es abgelehnt, {script} auszuführen.",
      damaged: "Stufe {n} konnte nicht geladen werden: die Datei {script} ist beschädigt ({reason}). Kopiere oder baue die Seite noch einmal.",
      stopped: "Stufe {n} wurde mit einem Fehler beendet: {reason}",
      settingRefused: "Stufe {n} ist nicht gestartet: die Einstellung {setting} in der Adresse wurde abgelehnt.",
      noScreen: "Stufe {n} ist nicht gestartet: ihr Bildschirm konnte nicht gezeigt werden.",
      notStarted: "Stufe {n} ist nicht gestartet (Status {status}).",
      notStartable: "Stufe {n} konnte nicht gestartet werden: die Datei {script} ist beschädigt oder unvollständig ({reason}). Kopiere oder baue die Seite noch einmal.",
    },
    fr: {
      pageTitle: "Pelmora : un cours sur les fractions",
      lead: "Un cours sur les fractions en quatre niveaux. Chaque niveau a quelques pages de leçon, puis cinq problèmes, et donne un score à la fin.",
      language: "Langue",
      level: "Niveau",
      what1: "@LEVEL_ABOUT_1_fr@.",
      what2: "@LEVEL_ABOUT_2_fr@.",
      what3: "@LEVEL_ABOUT_3_fr@.",
      what4: "@LEVEL_ABOUT_4_fr@.",
      how: "Les réponses se tapent au clavier, ou sur les touches sous l'écran. Entrée tourne la page. Alt+Entrée ou le bouton Plein écran remplit l'écran ; le bouton Son coupe et remet le son.",
      allLevels: "Tous les niveaux",
      soundOn: "Son activé",
      soundOff: "Son coupé",
      soundTitle: "Couper ou remettre le son",
      fullScreen: "Plein écran",
      leaveFullScreen: "Quitter le plein écran",
      fullScreenTitle: "Plein écran (Alt+Entrée)",
      screen: "L'écran du niveau",
      answerKeys: "Touches de réponse",
      enter: "Entrée",
      loading: "Chargement…",
      loadingLevel: "Chargement du niveau {n}…",
      levelHeading: "Pelmora, niveau {n}",
      askLeave: "Quitter ce niveau maintenant ? Ses problèmes ne sont pas finis, et le score sera perdu.",
      stay: "Continuer à jouer",
      leave: "Quitter",
      back: "Retour à la liste",
      noLevel: "Il n'y a pas de niveau « {level} » ici : les niveaux vont de {first} à {last}.",
      notInFolder: "Le niveau {n} n'a pas pu être chargé : le fichier {script} n'est pas dans le dossier du site, ou le navigateur ne peut pas le lire.",
      noNetwork: "Le niveau {n} n'a pas pu être chargé : il n'y a pas de réseau, et le niveau {n} n'est pas encore gardé sur cet appareil. Ouvre-le une fois quand le réseau est là.",
      serverAnswered: "Le niveau {n} n'a pas pu être chargé : le serveur web a répondu « {answer} » pour {script}.",
      wrongType: "Le niveau {n} n'a pas pu être chargé : le serveur web envoie {script} comme « {type} », et le navigateur ne l'exécute que s'il est envoyé comme JavaScript (text/javascript).",
      refused: "Le niveau {n} n'a pas pu être chargé : le navigateur a refusé d'exécuter {script}.",
      damaged: "Le niveau {n} n'a pas pu être chargé : le fichier {script} est endommagé ({reason}). Copie ou reconstruis le site.",
      stopped: "Le niveau {n} s'est arrêté sur une erreur : {reason}",
      settingRefused: "Le niveau {n} n'a pas démarré : le réglage {setting} de l'adresse a été refusé.",
      noScreen: "Le niveau {n} n'a pas démarré : son écran n'a pas pu être affiché.",
      notStarted: "Le niveau {n} n'a pas démarré (état {status}).",
      notStartable: "Le niveau {n} n'a pas pu démarrer : le fichier {script} est endommagé ou incomplet ({reason}). Copie ou reconstruis le site.",
    },
    es: {
      pageTitle: "Pelmora: un curso de fracciones",
      lead: "Un curso de fracciones en cuatro niveles. Cada nivel tiene unas páginas de lección y después cinco problemas, y al final da una puntuación.",
      language: "Idioma",
      level: "Nivel",
      what1: "@LEVEL_ABOUT_1_es@.",
      what2: "@LEVEL_ABOUT_2_es@.",
      what3: "@LEVEL_ABOUT_3_es@.",
      what4: "@LEVEL_ABOUT_4_es@.",
      how: "Las respuestas se escriben con el teclado o se tocan en las teclas bajo la pantalla. Intro pasa la página. Alt+Intro o el botón Pantalla completa llena la pantalla; el botón Sonido quita y pone el sonido.",
      allLevels: "Todos los niveles",
      soundOn: "Sonido sí",
      soundOff: "Sonido no",
      soundTitle: "Quitar o poner el sonido",
      fullScreen: "Pantalla completa",
      leaveFullScreen: "Salir de pantalla completa",
      fullScreenTitle: "Pantalla completa (Alt+Intro)",
      screen: "La pantalla del nivel",
      answerKeys: "Teclas de respuesta",
      enter: "Intro",
      loading: "Cargando…",
      loadingLevel: "Cargando el nivel {n}…",
      levelHeading: "Pelmora, nivel {n}",
      askLeave: "¿Salir ya de este nivel? Sus problemas no están terminados y la puntuación se pierde.",
      stay: "Seguir jugando",
      leave: "Salir",
      back: "Volver a la lista",
      noLevel: "Aquí no hay ningún nivel «{level}»: los niveles van del {first} al {last}.",
      notInFolder: "No se pudo cargar el nivel {n}: el archivo {script} no está en la carpeta del sitio, o el navegador no puede leerlo.",
      noNetwork: "No se pudo cargar el nivel {n}: no hay red, y el nivel {n} aún no se ha guardado en este dispositivo. Ábrelo una vez mientras haya red.",
      serverAnswered: "No se pudo cargar el nivel {n}: el servidor web respondió «{answer}» para {script}.",
      wrongType: "No se pudo cargar el nivel {n}: el servidor web envía {script} como «{type}», y el navegador solo lo ejecuta si se envía como JavaScript (text/javascript).",
      refused: "No se pudo cargar el nivel {n}: el navegador se negó a ejecutar {script}.",
      damaged: "No se pudo cargar el nivel {n}: el archivo {script} está dañado ({reason}). Copia o construye el sitio otra vez.",
      stopped: "El nivel {n} se detuvo con un error: {reason}",
      settingRefused: "El nivel {n} no arrancó: se rechazó el ajuste {setting} de la dirección.",
      noScreen: "El nivel {n} no arrancó: no se pudo mostrar su pantalla.",
      notStarted: "El nivel {n} no arrancó (estado {status}).",
      notStartable: "No se pudo arrancar el nivel {n}: el archivo {script} está dañado o incompleto ({reason}). Copia o construye el sitio otra vez.",
    },
  };
  // The names in the list, each in its own language.
  const names = { en: "English", de: "Deutsch", fr: "Français", es: "Español" };
  const codes = Object.keys(words);

  function chosen(settings) {
    if (codes.includes(settings.PELMORA_LANGUAGE)) return settings.PELMORA_LANGUAGE;
    for (const tag of navigator.languages || [navigator.language || ""]) {
      const code = String(tag).toLowerCase().split("-")[0];
      if (codes.includes(code)) return code;
    }
    return "en";
  }

  function show(language) {
    const said = words[language] || words.en;
    document.documentElement.lang = language;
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
  document.documentElement.lang = chosen({
    PELMORA_LANGUAGE: new URLSearchParams(location.search).get("PELMORA_LANGUAGE"),
  });

  return { words, names, codes, chosen, show, fill };
})();

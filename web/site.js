// What the list and the level's page share: the settings of the address,
// carried on every link between them, and keeping the site for use offline.
"use strict";

window.PelmoraSite = (function () {
  // The settings the desktop takes from the environment (PELMORA_SOUND=off,
  // PELMORA_ADAPTER=ega) come in the page's address.
  function settingsOf(search) {
    const settings = {};
    for (const [name, value] of new URLSearchParams(search))
      if (/^PELMORA_[A-Z]+$/.test(name)) settings[name] = value;
    return settings;
  }

  // `page` (such as "play.html?level=2") with `settings` added.
  function address(page, settings) {
    const [file, query] = page.split("?");
    const params = new URLSearchParams(query || "");
    for (const [name, value] of Object.entries(settings)) params.set(name, value);
    const text = params.toString();
    return file + (text ? "?" + text : "");
  }

  // Every link marked data-page goes to its page with the settings; with
  // `level`, a link to the list comes back to that level's place on it.
  function carrySettings(settings, level) {
    for (const link of document.querySelectorAll("a[data-page]")) {
      const back = level && link.dataset.page === "index.html" ? "#" + listPlace(level) : "";
      link.href = address(link.dataset.page, settings) + back;
    }
  }

  // A level's link on the list, which has the focus when the list opens
  // from that level.
  const listPlace = (level) => "level-" + level;
  function focusListPlace() {
    const m = /^#(level-[0-9]+)$/.exec(location.hash);
    const link = m && document.getElementById(m[1]);
    if (!link) return;
    history.replaceState(null, "", location.pathname + location.search);
    link.focus();
  }

  // Over http(s), a service worker keeps the whole site, so that it starts
  // again without a network, and the manifest lets a tablet install it. A
  // page opened from a folder needs neither, and may not read the manifest.
  function keepForOffline() {
    if (!/^https?:$/.test(location.protocol)) return;
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.appendChild(manifest);
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("sw.js").catch((error) => {
      console.warn("Pelmora is not kept for use offline:", error.message);
    });
  }

  return { settingsOf, address, carrySettings, listPlace, focusListPlace, keepForOffline };
})();

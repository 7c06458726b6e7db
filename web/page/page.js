// Starts beatpad in the page: checks what the browser offers, mounts the
// persistent storage the preferences live in, shows the download's progress
// and marks the first frame.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const bar = document.getElementById("loading-bar");
  const message = document.getElementById("message");
  const updated = document.getElementById("updated");

  function tell(text) {
    loading.hidden = true;
    message.textContent = text;
    message.hidden = false;
  }

  function missingFeature() {
    if (typeof WebAssembly !== "object") {
      return "beatpad needs WebAssembly, which this browser does not offer.";
    }
    const probe = document.createElement("canvas");
    if (!probe.getContext("webgl2") && !probe.getContext("webgl")) {
      return "beatpad needs WebGL, which this browser does not offer or has turned off.";
    }
    return null;
  }

  const missing = missingFeature();
  if (missing) {
    tell(missing);
    return;
  }

  // SDL keeps per-user files under /libsdl; there they are copied to and
  // from the page's IndexedDB storage, one copy at a time. A save asked for
  // while one runs is made after it, so the last change always lands; then
  // the other tabs of the page are told, and read the storage in again, so
  // that their next save lays their own changes over this one's.
  // Module.storageSyncs counts the finished saves, for whoever waits.
  const storage = { running: false, save: false, load: false };
  const others = "BroadcastChannel" in window ? new BroadcastChannel("beatpad-storage") : null;

  function copyStorage() {
    if (storage.running || !(storage.save || storage.load)) {
      return;
    }
    // A save first: reading in before it would put back the older copy.
    const saving = storage.save;
    storage[saving ? "save" : "load"] = false;
    storage.running = true;
    FS.syncfs(!saving, function (error) {
      storage.running = false;
      if (error) {
        console.warn("warning: the page's storage was not " + (saving ? "updated" : "read") + ": " + error);
      } else if (saving) {
        Module.storageSyncs = (Module.storageSyncs || 0) + 1;
        others?.postMessage("saved");
      }
      copyStorage();
    });
  }

  function saveStorage() {
    storage.save = true;
    copyStorage();
  }

  function mountStorage() {
    FS.mkdir("/libsdl");
    FS.mount(IDBFS, {}, "/libsdl");
    addRunDependency("storage");
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn("warning: the page's storage could not be read: " + error);
      }
      removeRunDependency("storage");
      if (others) {
        others.onmessage = function () {
          storage.load = true;
          copyStorage();
        };
      }
    });
  }

  function showProgress(status) {
    const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status);
    if (parts) {
      const percent = Math.round((100 * Number(parts[1])) / Number(parts[2]));
      bar.style.width = percent + "%";
      loading.setAttribute("aria-valuenow", String(percent));
    }
  }

  // The main loop draws its first frame in the first display callback after
  // main; a callback asked for here runs after it in that same frame.
  function markFirstFrame() {
    requestAnimationFrame(function () {
      performance.mark("beatpad-first-frame");
      loading.hidden = true;
      keepOfflineCopy();
    });
  }

  // "?trace" prints every engine event to the console, as --trace does.
  const traced = new URLSearchParams(location.search).has("trace");

  window.Module = {
    canvas: canvas,
    arguments: traced ? ["--trace"] : [],
    preRun: [mountStorage],
    saveStorage: saveStorage,
    postRun: [markFirstFrame],
    setStatus: showProgress,
    print: function (text) {
      console.log(text);
    },
    printErr: function (text) {
      console.warn(text);
    },
    onAbort: function (what) {
      tell("beatpad stopped: " + what);
    },
  };

  const program = document.createElement("script");
  program.src = "beatpad.js";
  program.async = true;
  document.body.appendChild(program);

  window.addEventListener("contextmenu", function (event) {
    event.preventDefault();
  });

  // A new build's copy took over from the one this visit started from: the
  // page reloads into it unless the person has begun to play, who is told
  // instead and gets it at the next visit.
  function watchForUpdates() {
    let played = false;
    window.addEventListener("pointerdown", function () {
      played = true;
    }, { capture: true, once: true });
    const updating = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener("controllerchange", function () {
      if (!updating) {
        return;
      }
      if (!played) {
        location.reload();
        return;
      }
      updated.hidden = false;
      setTimeout(function () {
        updated.hidden = true;
      }, 8000);
    });
  }

  // Once the program runs, so that the first copy is made of the files the
  // page has just downloaded (see service-worker.js).
  function keepOfflineCopy() {
    if (!("serviceWorker" in navigator)) {
      return;
    }
    navigator.serviceWorker.register("service-worker.js").catch(function (error) {
      console.warn("warning: no offline copy: " + error);
    });
  }

  if ("serviceWorker" in navigator) {
    watchForUpdates();
  }
})();

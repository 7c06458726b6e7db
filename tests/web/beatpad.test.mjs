// Plays the web build in Debian's chromium as a phone would: a 390x844 page at
// three device pixels per CSS pixel, under a phone's autoplay policy (sound
// only after the person's activation of the page), driven by real touch
// events on the canvas. The test reads the page only through evaluations that
// are no activation, so the first touch is the page's first activation.
// The steps share one page and run in order; each one writes a screenshot to
// the output folder (BEATPAD_WEB_TEST_OUT, by default build/web/test-output).
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";


import { launchChromium, readWithoutActivation } from "./chromium.mjs";
import { serveFolder } from "./static_server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "../..");
const dist = process.env.BEATPAD_WEB_DIST || path.join(repo, "build/web/dist");
const out = process.env.BEATPAD_WEB_TEST_OUT || path.join(repo, "build/web/test-output");

// Software rendering at three times the CSS size is slow: a few frames a
// second on a busy machine. Every wait is for a condition, with room to spare.
const patience = 60_000;

let server;
let browser;
let context;
let page;
let cdp;
let trace = [];
let warnings = [];
const problems = [];


before(async () => {
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  server = await serveFolder(dist);
  browser = await launchChromium();
  context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    hasTouch: true,
    isMobile: true,
  });
  page = await context.newPage();
  await page.addInitScript({ path: path.join(here, "output_tap.js") });
  page.on("console", (message) => {
    const text = message.text();
    if (text.startsWith("trace: ")) {
      trace.push(text.slice("trace: ".length));
    }
    if (text.startsWith("warning: ")) {
      warnings.push(text);
    }
    if (text.startsWith("error: ")) {
      problems.push(text);
    }
  });
  page.on("pageerror", (error) => problems.push(String(error)));
  cdp = await context.newCDPSession(page);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// --- helpers ---------------------------------------------------------------

// Runs fn(arg) in the page, by default the test's own, without activating it.
function read(fn, arg, session = cdp) {
  return readWithoutActivation(session, fn, arg);
}

// Waits until fn(arg) in the page is truthy; returns that value.
async function until(fn, arg, what, session = cdp) {
  const deadline = Date.now() + patience;
  for (;;) {
    const value = await read(fn, arg, session).catch(() => undefined);
    if (value) {
      return value;
    }
    assert.ok(Date.now() < deadline, `waited in vain for ${what}`);
    await page.waitForTimeout(50);
  }
}

async function open(how) {
  trace = [];
  warnings = [];
  await how();
  return until(
    () => performance.getEntriesByName("beatpad-first-frame")[0]?.startTime,
    null,
    "the first frame",
  );
}

async function shot(name) {
  const file = path.join(out, name);
  await page.screenshot({ path: file });
  return file;
}

// Where the active clickable object NAME is, in CSS pixels, as the app sees it.
async function pointOf(name, session = cdp) {
  return read((name) => {
    const at = Module._malloc(8);
    const found = Module.ccall("beatpad_point_of", "number", ["string", "number"], [name, at]);
    const point = found ? { x: Module.HEAPF32[at >> 2], y: Module.HEAPF32[(at >> 2) + 1] } : null;
    Module._free(at);
    return point;
  }, name, session);
}

async function waitForPoint(name, session = cdp) {
  const deadline = Date.now() + patience;
  for (;;) {
    const point = await pointOf(name, session);
    if (point) {
      return point;
    }
    assert.ok(Date.now() < deadline, `no active clickable ${name} on the screen`);
    await page.waitForTimeout(100);
  }
}

// All fingers go down in one dispatch (chromium hands the page a touchstart
// for each new finger) and up together in the next.
async function press(...points) {
  const touchPoints = points.map((p, id) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4 }));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints });
}

async function release(session = cdp) {
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

async function tapIn(session, ...points) {
  const touchPoints = points.map((p, id) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4 }));
  await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints });
  await new Promise((resolve) => setTimeout(resolve, 120));
  await release(session);
}

async function tap(...points) {
  await tapIn(cdp, ...points);
}

// The index of the first trace line (from `from` on) that matches.
async function waitForTrace(pattern, from = 0, lines = trace) {
  const deadline = Date.now() + patience;
  for (;;) {
    const index = lines.findIndex((line, i) => i >= from && pattern.test(line));
    if (index >= 0) {
      return index;
    }
    assert.ok(Date.now() < deadline, `no trace line ${pattern}; saw:\n${lines.join("\n")}`);
    await page.waitForTimeout(50);
  }
}

// A rectangle (CSS pixels) of a screenshot, read back through the page's own
// image decoder at a quarter of its CSS size: its pixels, mean colour and how
// much they spread around it.
async function regionOf(file, rect) {
  const png = fs.readFileSync(file).toString("base64");
  return read(
    async ({ png, rect }) => {
      const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
      const dpr = image.width / innerWidth;
      const w = Math.max(1, Math.round(rect.w / 4));
      const h = Math.max(1, Math.round(rect.h / 4));
      const canvas = new OffscreenCanvas(w, h);
      canvas
        .getContext("2d")
        .drawImage(image, rect.x * dpr, rect.y * dpr, rect.w * dpr, rect.h * dpr, 0, 0, w, h);
      const data = canvas.getContext("2d").getImageData(0, 0, w, h).data;
      const n = data.length / 4;
      const mean = [0, 0, 0];
      for (let i = 0; i < data.length; i += 4) {
        mean[0] += data[i] / n;
        mean[1] += data[i + 1] / n;
        mean[2] += data[i + 2] / n;
      }
      let spread = 0;
      for (let i = 0; i < data.length; i += 4) {
        spread += (Math.abs(data[i] - mean[0]) + Math.abs(data[i + 1] - mean[1])) / n;
      }
      return { mean, spread, pixels: Array.from(data) };
    },
    { png, rect },
  );
}

function meanDifference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.pixels.length; i += 4) {
    sum += Math.abs(a.pixels[i] - b.pixels[i]) + Math.abs(a.pixels[i + 1] - b.pixels[i + 1]);
  }
  return sum / (a.pixels.length / 4);
}

// Takes screenshots until the rectangle looks unlike `before`; the last one
// is kept under the name.
async function waitForChange(name, rect, before) {
  const deadline = Date.now() + patience;
  for (;;) {
    const now = await regionOf(await shot(name), rect);
    if (meanDifference(before, now) > 5) {
      return;
    }
    assert.ok(Date.now() < deadline, `${name}: the picture did not change`);
  }
}

// Takes screenshots until two in a row show the rectangle alike; returns it.
async function waitForStill(name, rect) {
  const deadline = Date.now() + patience;
  let last = await regionOf(await shot(name), rect);
  for (;;) {
    const now = await regionOf(await shot(name), rect);
    if (meanDifference(last, now) < 1) {
      return now;
    }
    assert.ok(Date.now() < deadline, `${name}: the picture does not hold still`);
    last = now;
  }
}

// What the page's sound output plays (output_tap.js listens to it).
function output() {
  return read(() => {
    const entry = window.heard[0];
    return entry
      ? { state: entry.context.state, loudest: entry.loudest, level: entry.level }
      : { state: "none", loudest: 0, level: 0 };
  });
}

function contextState() {
  return read(() => window.heard[0]?.context.state ?? "none");
}

// Waits until the output is quiet for a while, then forgets the loudest so far.
async function waitForQuiet() {
  let quietSince = Date.now();
  const deadline = quietSince + patience;
  for (;;) {
    const { level } = await output();
    if (level > 0.01) {
      quietSince = Date.now();
    } else if (Date.now() - quietSince > 300) {
      break;
    }
    assert.ok(Date.now() < deadline, "the output never fell quiet");
    await page.waitForTimeout(20);
  }
  await read(() => {
    window.heard[0].loudest = 0;
  });
}

const heardLevel = 0.05;

async function waitForSound(what) {
  await until((level) => window.heard[0]?.loudest > level, heardLevel, what);
}

// The preferences file SDL's per-user folder holds in the page, parsed; null
// when there is none.
const preferencesFile = "/libsdl/beatpad/beatpad/prefs.json";

async function storedPreferences() {
  return read((file) => {
    try {
      return JSON.parse(FS.readFile(file, { encoding: "utf8" }));
    } catch {
      return null;
    }
  }, preferencesFile);
}

// Tells the page it is hidden (or shown again), as a phone does when another
// app comes to the front.
async function setHidden(on, hidden) {
  await on.evaluate((hidden) => {
    if (hidden) {
      Object.defineProperty(document, "hidden", { value: true, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    } else {
      delete document.hidden;
      delete document.visibilityState;
    }
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

async function storageSyncs() {
  return read(() => Module.storageSyncs || 0);
}

async function waitForStorageSync(after) {
  await until((n) => (Module.storageSyncs || 0) > n, after, "the copy to the page's storage");
}

// --- the steps -------------------------------------------------------------

const viewport = { x: 0, y: 0, w: 390, h: 844 };
const firstFrames = {};

test("the page boots to the menu, full screen and crisp, with its sound waiting", async () => {
  firstFrames.firstVisit = await open(() => page.goto(`${server.url}?trace`));
  await waitForTrace(/^\d+ scene-loaded 0 Menu$/);
  await waitForPoint("Choose 1");
  const menu = await regionOf(await shot("01-menu.png"), viewport);
  const layout = await read(() => ({
    width: Module.canvas.width,
    height: Module.canvas.height,
    cssWidth: Module.canvas.clientWidth,
    cssHeight: Module.canvas.clientHeight,
    scrolls: document.scrollingElement.scrollHeight > innerHeight,
    loadingShown: !document.getElementById("loading").hidden,
  }));
  assert.deepEqual(layout, {
    width: 1170,
    height: 2532,
    cssWidth: 390,
    cssHeight: 844,
    scrolls: false,
    loadingShown: false,
  });
  assert.ok(menu.spread > 10, "the menu is drawn, not one flat colour");
  assert.equal(await contextState(), "suspended", "no sound before the person acts");
  console.log(`first frame ${firstFrames.firstVisit.toFixed(0)} ms after navigation`);
});

test("the first touch starts the sound, and a tapped chooser opens its room", async () => {
  const before = await regionOf(path.join(out, "01-menu.png"), viewport);
  const from = trace.length;
  await tap(await pointOf("Choose 1"));
  await until(() => window.heard[0].context.state === "running", null, "the sound to start");
  const loaded = await waitForTrace(/^\d+ scene-loaded 1 Pads 1$/, from);
  await waitForTrace(/^\d+ grid-destroyed$/, loaded);
  await waitForPoint("Pad Left");
  const room = await regionOf(await shot("02-room.png"), viewport);
  assert.ok(meanDifference(before, room) > 30, "the room looks unlike the menu");
});

test("three pad taps are heard one by one, mixed off the main thread", async () => {
  for (const name of ["Pad Left", "Pad Right", "Pad Up"]) {
    await waitForQuiet();
    await tap(await pointOf(name));
    await waitForSound(`${name} in the output`);
  }
  assert.equal(await read(() => window.mainThreadBuffers), 0, "no buffer of sound was mixed on the main thread");
});

test("sound the page lost comes back at the next touch, and what was pressed meanwhile is dropped", async () => {
  await waitForQuiet();
  await read(() => window.heard[0].context.suspend());
  assert.equal(await contextState(), "suspended");
  const pad = await pointOf("Pad Left");
  const from = trace.length;
  // The clip starts while there is no sound; the finger's lifting resumes it.
  await press(pad);
  await waitForTrace(/^\d+ clip Pad Left clips\/set1_left\.wav 1$/, from);
  await release();
  await until(() => window.heard[0].context.state === "running", null, "the sound to resume");
  await page.waitForTimeout(700);
  const { loudest } = await output();
  assert.ok(loudest < 0.01, `the press made while silent is not played late (peak ${loudest})`);
  await tap(pad);
  await waitForSound("the next press");
});

test("a tapped pad makes the character dance", async () => {
  const pad = await pointOf("Pad Left");
  const up = await pointOf("Pad Up");
  // The character stands above the pads. Time is stopped (the Q key) so that
  // it holds still, and then holds the dance's first pose.
  const character = { x: 0, y: up.y - 260, w: 390, h: 180 };
  let from = trace.length;
  await page.keyboard.down("q");
  await waitForTrace(/^\d+ timescale 0$/, from);
  await page.keyboard.up("q");
  const still = await waitForStill("03-still.png", character);
  from = trace.length;
  await tap(pad);
  await waitForTrace(/^\d+ clip Pad Left clips\/set1_left\.wav 1$/, from);
  await waitForTrace(/^\d+ trigger PPP Player_Left$/, from);
  await waitForChange("03-pad.png", character, still);
  from = trace.length;
  await page.keyboard.down("e");
  await waitForTrace(/^\d+ timescale 1$/, from);
  await page.keyboard.up("e");
});

test("two thumbs press two pads at once", async () => {
  const from = trace.length;
  await tap(await pointOf("Pad Down"), await pointOf("Pad Up"));
  const down = await waitForTrace(/^\d+ clip Pad Down clips\/set1_down\.wav 1$/, from);
  const up = await waitForTrace(/^\d+ clip Pad Up clips\/set1_up\.wav 1$/, from);
  const frameOf = (index) => Number(trace[index].split(" ")[0]);
  // Chromium hands the page each new finger of one touch as a touchstart of
  // its own, a fraction of a millisecond apart, and a frame may fall between
  // them: both thumbs play, at most a frame apart.
  assert.ok(Math.abs(frameOf(down) - frameOf(up)) <= 1,
    `both clips start within a frame (${frameOf(down)}, ${frameOf(up)})`);
  await shot("04-two-pads.png");
});

test("hiding the page saves the pad counter, which only a quit saves on the desktop", async () => {
  assert.equal(await storedPreferences(), null, "nothing was saved yet");
  const synced = await storageSyncs();
  await setHidden(page, true);
  await waitForStorageSync(synced);
  await setHidden(page, false);
  const stored = await storedPreferences();
  assert.ok(stored?.ADS >= 1, `the pad presses are counted in ${JSON.stringify(stored)}`);
});

test("the mute switch is saved to the page's storage", async () => {
  await tap(await pointOf("Setting Button"));
  const mute = await waitForPoint("Mute Button");
  const synced = await storageSyncs();
  const from = trace.length;
  await tap(mute);
  await waitForTrace(/^\d+ volume 0$/, from);
  await waitForTrace(/^\d+ prefs-saved$/, from);
  await waitForStorageSync(synced);
  await shot("05-muted.png");
});

test("a reload keeps the mute", async () => {
  firstFrames.reload = await open(() => page.reload());
  // Nothing is touched after the reload: the volume comes from the stored switch.
  await waitForTrace(/^\d+ volume 0$/);
  await waitForPoint("Choose 1");
  await shot("06-reloaded-muted.png");
});

test("the transition demo's hint waits for a key: a touch screen has none", async () => {
  // The line under the room choosers where the hint is drawn.
  const hint = { x: 40, y: 585, w: 310, h: 40 };
  const touchOnly = await waitForStill("06-menu-no-hint.png", hint);
  assert.ok(touchOnly.spread < 2, `nothing is drawn below the choosers (spread ${touchOnly.spread})`);
  await page.keyboard.press("a");
  await waitForChange("06-menu-hint.png", hint, touchOnly);
});

test("with the network off the app still starts", async () => {
  await read(() => navigator.serviceWorker.ready.then(() => true));
  await until(() => navigator.serviceWorker.controller !== null, null, "the service worker");
  await context.setOffline(true);
  try {
    firstFrames.offline = await open(() => page.reload());
    await waitForTrace(/^\d+ scene-loaded 0 Menu$/);
    await waitForPoint("Choose 1");
    const offline = await regionOf(await shot("07-offline.png"), viewport);
    assert.ok(offline.spread > 10, "the menu is drawn");
  } finally {
    await context.setOffline(false);
  }
});

test("a corrupt stored file is moved aside and the defaults are used", async () => {
  const synced = await storageSyncs();
  await read((file) => {
    FS.writeFile(file, '{"SoundIsMute": 1');
    FS.syncfs(false, () => {
      Module.storageSyncs = (Module.storageSyncs || 0) + 1;
    });
  }, preferencesFile);
  await waitForStorageSync(synced);
  await open(() => page.reload());
  await waitForTrace(/^\d+ scene-loaded 0 Menu$/);
  await waitForPoint("Choose 1");
  const aside = warnings.find((line) => line.includes("moved it aside"));
  assert.ok(aside, `a warning says the file was moved aside; saw ${JSON.stringify(warnings)}`);
  assert.ok(!trace.some((line) => / volume 0$/.test(line)), "the sound is on, as by default");
  const corrupt = await read((file) => FS.readFile(file + ".corrupt", { encoding: "utf8" }), preferencesFile);
  assert.equal(corrupt, '{"SoundIsMute": 1');
  await shot("08-corrupt-moved-aside.png");
});

// A tab of its own in `within`, at the menu; its trace lines are kept apart.
async function openTab(within) {
  const tab = { page: await within.newPage(), trace: [] };
  tab.page.on("console", (message) => {
    const text = message.text();
    if (text.startsWith("trace: ")) {
      tab.trace.push(text.slice("trace: ".length));
    }
  });
  tab.page.on("pageerror", (error) => problems.push(String(error)));
  tab.cdp = await within.newCDPSession(tab.page);
  await tab.page.goto(`${server.url}?trace`);
  await waitForTrace(/^\d+ scene-loaded 0 Menu$/, 0, tab.trace);
  // Until the menu's own uncovering is over, its blocks lie over the buttons.
  await waitForTrace(/^\d+ grid-destroyed$/, 0, tab.trace);
  await waitForPoint("Choose 1", tab.cdp);
  return tab;
}

async function tapButton(tab, name) {
  await tapIn(tab.cdp, await waitForPoint(name, tab.cdp));
}

test("two tabs keep each other's changes", async () => {
  const shared = await browser.newContext({
    viewport: { width: 390, height: 844 },
    hasTouch: true,
    isMobile: true,
  });
  try {
    const earlier = await openTab(shared);
    const later = await openTab(shared);
    await tapButton(later, "Setting Button");
    const mutedFrom = later.trace.length;
    await tapButton(later, "Mute Button");
    await waitForTrace(/^\d+ prefs-saved$/, mutedFrom, later.trace);
    await setHidden(later.page, true);

    // A tab behind the others runs its frames slowly.
    await earlier.page.bringToFront();
    const chosenFrom = earlier.trace.length;
    await tapButton(earlier, "Choose 1");
    // The pads take presses once the room's uncovering is over.
    const loaded = await waitForTrace(/^\d+ scene-loaded 1 Pads 1$/, chosenFrom, earlier.trace);
    await waitForTrace(/^\d+ grid-destroyed$/, loaded, earlier.trace);
    await waitForPoint("Pad Left", earlier.cdp);
    const padsFrom = earlier.trace.length;
    for (let i = 0; i < 3; i++) {
      await tapButton(earlier, "Pad Left");
    }
    await waitForTrace(/^\d+ clip Pad Left /, padsFrom, earlier.trace);
    const synced = await read(() => Module.storageSyncs || 0, null, earlier.cdp);
    await setHidden(earlier.page, true);
    await until((n) => (Module.storageSyncs || 0) > n, synced, "the save", earlier.cdp);

    const fresh = await openTab(shared);
    const stored = await read(
      (file) => JSON.parse(FS.readFile(file, { encoding: "utf8" })),
      preferencesFile,
      fresh.cdp,
    );
    assert.equal(stored.SoundIsMute, 1, `the mute stays in ${JSON.stringify(stored)}`);
    assert.ok(stored.ADS >= 1, `the presses are counted in ${JSON.stringify(stored)}`);
    await waitForTrace(/^\d+ volume 0$/, 0, fresh.trace);
  } finally {
    await shared.close();
  }
});

// A copy of the build in a folder of its own, every file dated ten days back;
// `build` marks the copy in its style sheet, and a build after the first also
// changes the service worker's version, as a new build does.
function datedCopy(name, build) {
  const folder = path.join(out, name);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.cpSync(dist, folder, { recursive: true });
  fs.appendFileSync(path.join(folder, "page.css"), `#canvas { --build: "${build}"; }\n`);
  const worker = path.join(folder, "service-worker.js");
  fs.writeFileSync(
    worker,
    fs.readFileSync(worker, "utf8").replace(/const version = "([^"]*)"/, `const version = "$1-${build}"`),
  );
  const then = new Date(Date.now() - 10 * 24 * 3600 * 1000);
  for (const file of fs.readdirSync(folder, { recursive: true })) {
    fs.utimesSync(path.join(folder, file), then, then);
  }
  return folder;
}

test("a new build served with old dates is there at the second load", async () => {
  const site = await serveFolder(datedCopy("build-1", 1), { plain: true });
  const visitor = await browser.newContext({ viewport: { width: 390, height: 844 } });
  try {
    const tab = await visitor.newPage();
    const session = await visitor.newCDPSession(tab);
    const isBuild = (wanted) =>
      getComputedStyle(document.getElementById("canvas")).getPropertyValue("--build").trim() === wanted &&
      performance.getEntriesByName("beatpad-first-frame").length > 0;
    await tab.goto(site.url);
    await until(() => navigator.serviceWorker.controller !== null, null, "the first copy", session);
    assert.ok(await read(isBuild, '"1"', session), "the first build runs");
    site.setFolder(datedCopy("build-2", 2));
    await tab.reload();
    await until(isBuild, '"2"', "the second build, reloaded into", session);
  } finally {
    await visitor.close();
    await site.close();
  }
});

test("a first visit downloads the program once, though the offline copy keeps it", async () => {
  const site = await serveFolder(dist);
  const visitor = await browser.newContext({ viewport: { width: 390, height: 844 } });
  try {
    const tab = await visitor.newPage();
    const session = await visitor.newCDPSession(tab);
    await tab.goto(site.url);
    await until(() => navigator.serviceWorker.controller !== null, null, "the first copy", session);
    const kept = await read(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith("beatpad-")));
      return Promise.all(["beatpad.js", "beatpad.wasm", "beatpad.data"].map((f) => cache.match(f).then(Boolean)));
    }, null, session);
    assert.deepEqual(kept, [true, true, true], "the copy holds the program");
    const asked = ["/beatpad.js", "/beatpad.wasm", "/beatpad.data"].map((f) => site.requests(f));
    assert.deepEqual(asked, [1, 1, 1], "each of the program's files was downloaded once");
  } finally {
    await visitor.close();
    await site.close();
  }
});

test("without WebGL the page says so instead of starting", async () => {
  const plain = await launchChromium(["--disable-webgl", "--disable-3d-apis"]);
  try {
    const other = await plain.newPage({ viewport: { width: 390, height: 844 } });
    await other.goto(server.url);
    const message = other.locator("#message");
    await message.waitFor({ state: "visible", timeout: patience });
    assert.match(await message.textContent(), /needs WebGL/);
    const loaded = await other.evaluate(() => ({
      module: typeof window.Module,
      program: document.querySelector('script[src="beatpad.js"]') !== null,
    }));
    assert.deepEqual(loaded, { module: "undefined", program: false }, "nothing else is loaded");
    await other.screenshot({ path: path.join(out, "09-no-webgl.png") });
  } finally {
    await plain.close();
  }
});

test("nothing went wrong in the page", () => {
  assert.deepEqual(problems, []);
  fs.writeFileSync(path.join(out, "first-frame.json"), JSON.stringify(firstFrames, null, 2) + "\n");
  console.log(`first frames (ms after navigation): ${JSON.stringify(firstFrames)}`);
});

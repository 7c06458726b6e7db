// Measures the web build in Debian's chromium as a phone would meet it; prints
// figures, asserts nothing (the browser test checks behaviour).
//
// Usage: node measure.mjs WHAT [DIST]
//   transition  the longest main-thread task of each chooser transition, the
//               CPU slowed 4 times (CDP Emulation.setCPUThrottlingRate)
//   first-frame the first frame over a 1.6 Mbit/s link with 150 ms latency, the
//               files sent as they are, gzip and brotli compressed
//   tap         tap-to-sound of a pad against a plain Web Audio page, at device
//               scale 1 and 3
//   idle        the CPU time the menu and a room take, against an empty frame loop
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

import { findChromium } from "./chromium.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "../..");
const what = process.argv[2];
const dist = path.resolve(process.argv[3] || path.join(repo, "build/web/dist"));

// web/serve.py on a port of the system's choosing, sending the precompressed
// copies (or, with `encodings` false, the files as they are).
async function serve(folder, { encodings = true } = {}) {
  let root = folder;
  if (!encodings) {
    root = fs.mkdtempSync(path.join(os.tmpdir(), "beatpad-plain-"));
    fs.cpSync(folder, root, { recursive: true, filter: (f) => !/\.(br|gz)$/.test(f) });
  }
  const child = spawn("python3", [path.join(repo, "web/serve.py"), root, "0"], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const url = await new Promise((resolve, reject) => {
    child.stdout.on("data", (chunk) => {
      const found = /(http:\/\/\S+)/.exec(String(chunk));
      if (found) {
        resolve(found[1]);
      }
    });
    child.on("exit", () => reject(new Error("web/serve.py stopped")));
  });
  return { url, close: () => child.kill() };
}

function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [
      "--enable-unsafe-swiftshader",
      "--disable-background-networking",
      "--disable-component-update",
      "--no-first-run",
      "--autoplay-policy=document-user-activation-required",
    ],
  });
}

async function phonePage(browser, scale = 3) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: scale,
    hasTouch: true,
    isMobile: true,
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp };
}

// Runs fn(arg) in the page without giving it a user activation.
async function read(cdp, fn, arg) {
  const { result, exceptionDetails } = await cdp.send("Runtime.evaluate", {
    expression: `(${fn})(${JSON.stringify(arg)})`,
    awaitPromise: true,
    returnByValue: true,
    userGesture: false,
  });
  if (exceptionDetails) {
    throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
  }
  return result.value;
}

async function until(cdp, fn, arg, what, patience = 120_000) {
  const deadline = Date.now() + patience;
  for (;;) {
    const value = await read(cdp, fn, arg).catch(() => undefined);
    if (value) {
      return value;
    }
    if (Date.now() > deadline) {
      throw new Error(`waited in vain for ${what}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

function pointOf(cdp, name, patience) {
  return until(
    cdp,
    (name) => {
      const at = Module._malloc(8);
      const found = Module.ccall("beatpad_point_of", "number", ["string", "number"], [name, at]);
      const point = found ? { x: Module.HEAPF32[at >> 2], y: Module.HEAPF32[(at >> 2) + 1] } : null;
      Module._free(at);
      return point;
    },
    name,
    name,
    patience,
  );
}

async function tap(cdp, point, holdMs = 100) {
  const touchPoints = [{ x: point.x, y: point.y, id: 0, radiusX: 4, radiusY: 4 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints });
  await new Promise((resolve) => setTimeout(resolve, holdMs));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// --- transition ------------------------------------------------------------

async function transition() {
  const server = await serve(dist);
  const browser = await launch();
  try {
    const { page, cdp } = await phonePage(browser, 1);
    await page.goto(server.url);
    await pointOf(cdp, "Choose 1");
    await sleep(1000);
    await read(cdp, () => {
      window.longTasks = [];
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
          window.longTasks.push(entry.duration);
        }
      }).observe({ type: "longtask" });
    });
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    for (const chooser of ["Choose 1", "Choose 2", "Choose 3"]) {
      await read(cdp, () => {
        window.longTasks = [];
      });
      await tap(cdp, await pointOf(cdp, chooser));
      await pointOf(cdp, "Pad Left");
      // The transition uncovers the room over the next half second.
      await sleep(2500);
      const tasks = await read(cdp, () => window.longTasks);
      console.log(
        `${chooser} at 4x: longest task ${Math.max(0, ...tasks).toFixed(0)} ms; tasks over 50 ms: ${
          tasks.map((t) => t.toFixed(0)).join(" ") || "none"
        }`,
      );
      // Every second chooser press shows a full-screen advert.
      const close = await pointOf(cdp, "Close Advert", 8000).catch(() => null);
      if (close) {
        await tap(cdp, close);
        await sleep(500);
      }
      await tap(cdp, await pointOf(cdp, "Menu Button"));
      await pointOf(cdp, "Choose 1");
      await sleep(1500);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

// --- first frame over a slow link -------------------------------------------

async function firstFrame() {
  const browser = await launch();
  try {
    for (const [name, options, accept] of [
      ["as they are", { encodings: false }, ""],
      ["gzip", {}, "gzip"],
      ["brotli", {}, "gzip, deflate, br"],
    ]) {
      const server = await serve(dist, options);
      const { context, page, cdp } = await phonePage(browser, 1);
      await cdp.send("Network.enable");
      await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
      await cdp.send("Network.emulateNetworkConditions", {
        offline: false,
        latency: 150,
        downloadThroughput: (1.6 * 1e6) / 8,
        uploadThroughput: (750 * 1e3) / 8,
      });
      if (accept) {
        await cdp.send("Network.setExtraHTTPHeaders", { headers: { "Accept-Encoding": accept } });
      }
      let bytes = 0;
      cdp.on("Network.loadingFinished", (event) => {
        bytes += event.encodedDataLength;
      });
      await page.goto(server.url, { waitUntil: "commit" });
      const frame = await until(
        cdp,
        () => performance.getEntriesByName("beatpad-first-frame")[0]?.startTime,
        null,
        "the first frame",
      );
      console.log(`${name}: first frame ${(frame / 1000).toFixed(1)} s, ${(bytes / 1e6).toFixed(3)} MB on the wire`);
      await context.close();
      server.close();
    }
  } finally {
    await browser.close();
  }
}

const tasks = { transition, "first-frame": firstFrame };
if (!tasks[what]) {
  console.error(`usage: node measure.mjs ${Object.keys(tasks).join("|")} [DIST]`);
  process.exit(2);
}
await tasks[what]();

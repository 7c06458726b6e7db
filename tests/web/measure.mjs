// Measures the web build in Debian's chromium as a phone would meet it; prints
// figures, asserts nothing (the browser test checks behaviour).
//
// Usage: node measure.mjs WHAT [DIST]
//   transition  the longest main-thread task of each chooser transition, the
//               CPU slowed 4 times (CDP Emulation.setCPUThrottlingRate)
//   first-frame the first frame over a 1.6 Mbit/s link with 150 ms round trips
//               (a pacing proxy), the files sent as they are and precompressed
//   tap         tap-to-sound of a pad against a plain Web Audio page, at device
//               scale 1 and 3
//   idle        the CPU time the menu and a room take, against an empty frame loop
import { spawn } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";


import { launchChromium, readWithoutActivation as read } from "./chromium.mjs";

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

// A one-page site of the given HTML.
function servePage(html) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "beatpad-page-"));
  fs.writeFileSync(path.join(folder, "index.html"), html);
  return serve(folder);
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
  const browser = await launchChromium();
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

// A link in front of a server on this machine: every byte waits half the
// round trip each way, and what comes back shares one line of the given rate,
// as a phone's slow connection does.
async function pacedLink(target, { bitsPerSecond = 1.6e6, roundTripMs = 150 } = {}) {
  const { hostname, port } = new URL(target);
  const halfTrip = roundTripMs / 2;
  let lineFreeAt = 0;
  const server = net.createServer((client) => {
    const upstream = net.connect(Number(port), hostname);
    client.on("data", (chunk) => setTimeout(() => upstream.write(chunk), halfTrip));
    upstream.on("data", (chunk) => {
      for (let at = 0; at < chunk.length; at += 4096) {
        const piece = chunk.subarray(at, at + 4096);
        const now = performance.now();
        const start = Math.max(now + halfTrip, lineFreeAt);
        lineFreeAt = start + (piece.length * 8 * 1000) / bitsPerSecond;
        setTimeout(() => client.write(piece), lineFreeAt - now);
      }
    });
    const end = () => setTimeout(() => client.end(), Math.max(0, lineFreeAt - performance.now()) + 1);
    upstream.on("end", end);
    upstream.on("error", () => client.destroy());
    client.on("error", () => upstream.destroy());
    client.on("end", () => setTimeout(() => upstream.end(), halfTrip));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

async function firstFrame() {
  const browser = await launchChromium();
  try {
    for (const [name, options] of [
      ["as they are", { encodings: false }],
      ["precompressed", {}],
    ]) {
      const server = await serve(dist, options);
      const link = await pacedLink(server.url);
      const { context, page, cdp } = await phonePage(browser, 1);
      await page.goto(link.url, { waitUntil: "commit" });
      const frame = await until(
        cdp,
        () => performance.getEntriesByName("beatpad-first-frame")[0]?.startTime,
        null,
        "the first frame",
      );
      const sent = await read(cdp, () =>
        performance
          .getEntriesByType("resource")
          .concat(performance.getEntriesByType("navigation"))
          .map((e) => ({ name: e.name.split("/").pop() || "/", bytes: e.transferSize, body: e.encodedBodySize })),
      );
      const encoding = await read(cdp, () =>
        fetch("beatpad.wasm", { cache: "no-store" }).then((r) => r.headers.get("content-encoding")),
      );
      const total = sent.reduce((sum, e) => sum + e.body, 0);
      console.log(
        `${name} (wasm sent as ${encoding || "itself"}): first frame ${(frame / 1000).toFixed(1)} s; ` +
          `${(total / 1e6).toFixed(3)} MB of bodies before it: ${sent.map((e) => `${e.name} ${e.body}`).join(", ")}`,
      );
      await context.close();
      link.close();
      server.close();
    }
  } finally {
    await browser.close();
  }
}

// --- tap-to-sound ------------------------------------------------------------

// Installed before a page's scripts: whatever is connected to a context's
// output is also fed to a worklet that notes the first loud sample after a
// quiet spell; its time on the output clock becomes page time through the
// context's output timestamp. window.onsets collects those times and
// window.touches the touchstart times.
const onsetProbe = `(() => {
  const processor = \`registerProcessor("onset", class extends AudioWorkletProcessor {
    constructor() { super(); this.quiet = 0; }
    process(inputs) {
      const channel = inputs[0] && inputs[0][0];
      if (!channel) { this.quiet += 128; return true; }
      for (let i = 0; i < channel.length; i++) {
        if (Math.abs(channel[i]) > 0.02) {
          if (this.quiet > sampleRate * 0.2) { this.port.postMessage((currentFrame + i) / sampleRate); }
          this.quiet = 0;
        } else {
          this.quiet++;
        }
      }
      return true;
    }
  });\`;
  const url = URL.createObjectURL(new Blob([processor], { type: "text/javascript" }));
  window.onsets = [];
  window.touches = [];
  addEventListener("touchstart", (e) => touches.push(e.timeStamp), { capture: true });
  const connect = AudioNode.prototype.connect;
  const probes = new Map();
  function probeOf(context) {
    if (!probes.has(context)) {
      probes.set(context, context.audioWorklet.addModule(url).then(() => {
        const node = new AudioWorkletNode(context, "onset");
        // Silent, but joined to the output, so that it is always rendered.
        connect.call(node, context.destination);
        node.port.onmessage = (m) => {
          const stamp = context.getOutputTimestamp();
          onsets.push(stamp.performanceTime + (m.data - stamp.contextTime) * 1000);
        };
        return node;
      }));
    }
    return probes.get(context);
  }
  // A node taken off the output before its probe is ready is not probed.
  const disconnect = AudioNode.prototype.disconnect;
  const cut = new WeakSet();
  AudioNode.prototype.disconnect = function (...what) {
    if (what.length === 0) { cut.add(this); }
    return disconnect.apply(this, what);
  };
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      cut.delete(this);
      probeOf(this.context).then((node) => { if (!cut.has(this)) { connect.call(this, node); } });
    }
    return connect.call(this, target, ...rest);
  };
})();`;

// The anchor: a page that plays a short tone at each touchstart once its
// context runs, with nothing else on its main thread.
const anchorPage = `<!doctype html><meta name="viewport" content="width=device-width">
<body style="margin:0;height:100vh;touch-action:none"><script>
const context = new AudioContext();
const tone = context.createBuffer(1, 4800, context.sampleRate);
tone.getChannelData(0).forEach((_, i, a) => { a[i] = 0.5 * Math.sin(i / 8); });
addEventListener("touchend", () => context.resume());
addEventListener("touchstart", () => {
  if (context.state !== "running") { return; }
  const source = context.createBufferSource();
  source.buffer = tone;
  source.connect(context.destination);
  source.start();
});
</script>`;

async function tapLatencies(cdp, point, taps) {
  const figures = [];
  for (let i = 0; i < taps; i++) {
    const before = await read(cdp, () => ({ touches: touches.length, onsets: onsets.length }));
    // Taps land at moments unrelated to the page's frames.
    await sleep(1500 + Math.random() * 50);
    await tap(cdp, point, 80);
    const got = await until(
      cdp,
      (n) => onsets.length > n.onsets && touches.length > n.touches && [touches[n.touches], onsets[n.onsets]],
      before,
      "the tap's sound",
      10_000,
    ).catch(() => null);
    if (got) {
      figures.push(got[1] - got[0]);
    }
  }
  return figures;
}

async function tapToSound() {
  const server = await serve(dist);
  const anchor = await servePage(anchorPage);
  const browser = await launchChromium();
  const taps = Number(process.env.TAPS || 15);
  try {
    for (const scale of [1, 3]) {
      const plain = await phonePage(browser, scale);
      await plain.page.addInitScript(onsetProbe);
      await plain.page.goto(anchor.url);
      const middle = { x: 195, y: 400 };
      await tap(plain.cdp, middle);
      await until(plain.cdp, () => document.readyState === "complete", null, "the anchor page");
      const plainFigures = await tapLatencies(plain.cdp, middle, taps);
      await plain.context.close();

      const app = await phonePage(browser, scale);
      await app.page.addInitScript(onsetProbe);
      await app.page.goto(server.url);
      const chooser = await pointOf(app.cdp, "Choose 1");
      // The menu opens under a transition, which holds its buttons.
      await sleep(2000);
      await tap(app.cdp, chooser);
      const pad = await pointOf(app.cdp, "Pad Left");
      await sleep(2000);
      const appFigures = await tapLatencies(app.cdp, pad, taps);
      await app.context.close();
      const m = (f) => (f.length ? median(f).toFixed(1) : "-");
      console.log(
        `scale ${scale}: tap-to-sound median ${m(appFigures)} ms (${appFigures.length} taps) against ` +
          `${m(plainFigures)} ms for the plain Web Audio page (${plainFigures.length} taps)`,
      );
    }
  } finally {
    await browser.close();
    server.close();
    anchor.close();
  }
}

// --- idle CPU ----------------------------------------------------------------

const emptyLoopPage = `<!doctype html><meta name="viewport" content="width=device-width">
<body style="margin:0"><canvas id="c" style="width:100vw;height:100vh"></canvas><script>
const gl = document.getElementById("c").getContext("webgl");
(function frame() { gl.clear(gl.COLOR_BUFFER_BIT); requestAnimationFrame(frame); })();
</script>`;

async function busyShare(cdp, seconds) {
  const metric = async () =>
    (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const start = await metric();
  await sleep(seconds * 1000);
  return ((await metric()) - start) / seconds;
}

async function idle() {
  const server = await serve(dist);
  const empty = await servePage(emptyLoopPage);
  const browser = await launchChromium();
  const seconds = 10;
  const percent = (share) => `${(share * 100).toFixed(1)} %`;
  try {
    const plain = await phonePage(browser, 1);
    await plain.cdp.send("Performance.enable");
    await plain.page.goto(empty.url);
    await sleep(2000);
    console.log(`empty frame loop: main thread busy ${percent(await busyShare(plain.cdp, seconds))}`);
    await plain.context.close();

    const app = await phonePage(browser, 1);
    await app.cdp.send("Performance.enable");
    await app.page.goto(server.url);
    await pointOf(app.cdp, "Choose 1");
    await sleep(3000);
    console.log(`menu, sound not started: ${percent(await busyShare(app.cdp, seconds))}`);
    // A tap on nothing in particular starts the sound.
    await tap(app.cdp, { x: 195, y: 20 });
    await sleep(1000);
    console.log(`menu, sound running: ${percent(await busyShare(app.cdp, seconds))}`);
    await tap(app.cdp, await pointOf(app.cdp, "Choose 1"));
    await pointOf(app.cdp, "Pad Left");
    await sleep(3000);
    console.log(`room, sound running: ${percent(await busyShare(app.cdp, seconds))}`);
  } finally {
    await browser.close();
    server.close();
    empty.close();
  }
}

const tasks = { transition, "first-frame": firstFrame, tap: tapToSound, idle };
if (!tasks[what]) {
  console.error(`usage: node measure.mjs ${Object.keys(tasks).join("|")} [DIST]`);
  process.exit(2);
}
await tasks[what]();

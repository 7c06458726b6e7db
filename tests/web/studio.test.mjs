// The transition studio in Debian's chromium, at a phone's and a desktop's
// size: each order set through the page's controls shows on the stage the
// pixels that beatpad-transitions draws headless from the file the page
// exported; a dragged curve key moves the stage; the address brings the
// design back; a broken file is refused with the design kept; a second visit
// works offline. Figures (latency, scrub time) go to studio-figures.json in
// the output folder.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";


import { launchChromium } from "./chromium.mjs";
import { difference, readPng, writePng } from "./png.mjs";
import { serveFolder } from "./static_server.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const dist = process.env.BEATPAD_WEB_DIST || path.join(repo, "build/web/dist");
const out = path.join(process.env.BEATPAD_WEB_TEST_OUT || path.join(repo, "build/web/test-output"), "studio");
const patience = 60_000;

// The browser's rasteriser smooths sprites and draws edges its own way, the
// headless one does neither: a channel may differ a little anywhere and much
// along block and text edges. A block out of place or a frame early or late
// moves far more than this (checked below against another frame).
const tolerance = { far: 64, mean: 6, farShare: 0.08 };

function transitionsTool() {
  const candidates = [
    process.env.BEATPAD_TRANSITIONS,
    ...["release", "debug"].map((preset) => path.join(repo, "build", preset, "bin/beatpad-transitions")),
  ];
  const found = candidates.find((c) => c && fs.existsSync(c));
  if (!found) {
    throw new Error("no beatpad-transitions: build it (cmake --build --preset release --target beatpad-transitions)");
  }
  return found;
}

// The tool's frame, and the order's options as it says it drew them.
function preview(scene, at, view, png) {
  const run = spawnSync(transitionsTool(), [
    "preview", "--scene", scene, "--assets", path.join(repo, "assets"), "--type", "Out",
    "--at", String(at), "--seed", "1", "--size", `${view[0]}x${view[1]}`, "--out", png,
  ], { encoding: "utf8" });
  assert.equal(run.status, 0, run.stderr);
  const resolved = /^resolved: (.*)$/m.exec(run.stderr);
  return Object.assign(readPng(png), { resolved: resolved ? resolved[1] : "" });
}

const figures = {};


// --- what the page is asked through its controls and its engine
async function ready(page) {
  await page.waitForFunction(() => window.studioReady === true, null, { timeout: patience });
}
function state(page) {
  return page.evaluate(() => JSON.parse(Module.ccall("studio_state", "string", [], [])));
}
async function view(page) {
  return page.evaluate(() => {
    const s = JSON.parse(Module.ccall("studio_state", "string", [], []));
    const size = s.view[0] * s.view[1] * 3;
    const buffer = Module._malloc(size);
    Module.ccall("studio_draw", null, [], []);
    const read = Module.ccall("studio_read_view", "number", ["number", "number"], [buffer, size]);
    const bytes = Array.from(HEAPU8.subarray(buffer, buffer + size));
    Module._free(buffer);
    return read ? { size: s.view, rgb: bytes } : null;
  });
}
function exportedText(page) {
  return page.evaluate(() => Module.ccall("studio_export", "string", ["number"], [1]));
}
async function setControl(page, name, value) {
  const control = page.locator(`[name="${name}"]`);
  if ((await control.evaluate((el) => el.tagName)) === "SELECT") {
    await control.selectOption(String(value));
  } else {
    await control.fill(String(value));
    await control.dispatchEvent("change");
  }
}
async function scrubTo(page, frame) {
  await page.locator("#scrub").evaluate((el, f) => {
    el.value = String(f);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  }, frame);
  const s = await state(page);
  assert.equal(s.frame, frame, "the scrubber reached the frame");
}
async function download(page, button, file) {
  const [saved] = await Promise.all([page.waitForEvent("download"), page.click(button)]);
  await saved.saveAs(file);
  return file;
}

// The frame the tool draws at progress P of a cover: 1 + round(P (T + A) / S)
// fixed steps after the request.
function frameAt(p, scene) {
  const holder = scene.objects.find((o) => (o.components || []).some((c) => c.type === "Transitioner"));
  const fields = holder.components.find((c) => c.type === "Transitioner").fields;
  return 1 + Math.round((p * (fields._transitionTime + fields._transitionBlockAnimationTime)) / 0.02);
}

// Each order with an option away from its default; the two without options
// with another width instead.
const orders = [
  { order: "TransitionOrderAllAtOnce", set: { "transitioner/_widthOfTransitionInBlocks": 12 } },
  { order: "TransitionOrderCheckerBoard", set: { "transitioner/_widthOfTransitionInBlocks": 7 } },
  { order: "TransitionOrderCornerWipe", set: { "order/_transitionStartCorner": "BottomRight" } },
  { order: "TransitionOrderDiamond", set: { "order/_direction": "Inward" } },
  { order: "TransitionOrderLines", set: { "order/_startCorner": "TopRight", "order/_direction": "Vertical" } },
  { order: "TransitionOrderRandom", set: { "order/_blocksPerGroup": 4 } },
  { order: "TransitionOrderSideWipe", set: { "order/_startSide": "Right" } },
  { order: "TransitionOrderSpiral", set: { "order/_spiralDirection": "CounterClockwise" } },
  { order: "TransitionOrderTeeth", set: { "order/_direction": "Random" } },
];

const viewports = [
  { name: "phone", options: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true } },
  { name: "desktop", options: { viewport: { width: 1280, height: 800 } } },
];

let server;
let browser;

before(async () => {
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  server = await serveFolder(dist);
  browser = await launchChromium();
});

after(async () => {
  fs.writeFileSync(path.join(out, "studio-figures.json"), JSON.stringify(figures, null, 2) + "\n");
  await browser?.close();
  await server?.close();
});

for (const { name, options } of viewports) {
  describe(`studio on a ${name}`, () => {
    let context;
    let page;
    const problems = [];

    before(async () => {
      context = await browser.newContext(options);
      page = await context.newPage();
      page.on("pageerror", (error) => problems.push(String(error)));
      page.on("console", (m) => {
        if (m.text().startsWith("error: ")) problems.push(m.text());
      });
      await page.goto(server.url + "studio.html");
      await ready(page);
      await page.selectOption("#mode", "cover");
      await page.click("#play");
      assert.equal((await state(page)).playing, false);
    });

    after(async () => {
      await context?.close();
    });

    test("shows each order as the tool draws the exported scene", { timeout: 10 * patience }, async () => {
      const figuresHere = [];
      for (const { order, set } of orders) {
        await page.selectOption("#order", order);
        for (const [control, value] of Object.entries(set)) {
          await setControl(page, control, value);
        }
        // The text the download button saves; the button itself is tried on
        // the desktop, where the browser hands downloads to the test.
        const file = path.join(out, `${name}-${order}.json`);
        fs.writeFileSync(file, await exportedText(page));
        const scene = JSON.parse(fs.readFileSync(file, "utf8"));
        const template = scene.templates.find((t) => t.name === "Transition Order");
        assert.equal(template.components[0].type, order);
        for (const [control, value] of Object.entries(set)) {
          const [part, field] = control.split("/");
          const fields = part === "order" ? template.components[0].fields
            : scene.objects.find((o) => o.name === "Transitioner").components[0].fields;
          assert.equal(fields[field], value, `${control} is in the exported file`);
        }
        await scrubTo(page, frameAt(0.5, scene));
        const shown = await view(page);
        assert.ok(shown, "the stage could be read");
        writePng(path.join(out, `${name}-${order}-stage.png`), shown.size[0], shown.size[1], shown.rgb);
        const drawn = preview(file, 0.5, shown.size, path.join(out, `${name}-${order}.png`));
        assert.deepEqual([drawn.width, drawn.height], shown.size);
        // What each option came out as, Random or not, is what the tool drew.
        assert.equal(await page.locator("#order-drawn").textContent(), drawn.resolved ? "drawn: " + drawn.resolved : "");
        const d = difference(shown.rgb, drawn.rgb, tolerance.far);
        // The comparison can fail: a later frame of the same file is far off.
        const later = preview(file, 0.8, shown.size, path.join(out, `${name}-${order}-later.png`));
        const off = difference(shown.rgb, later.rgb, tolerance.far);
        figuresHere.push({ order, mid: d, later: off });
        assert.ok(d.mean <= tolerance.mean && d.farShare <= tolerance.farShare,
          `${order}: the stage differs from the tool's frame (${JSON.stringify(d)})`);
        assert.ok(off.mean > tolerance.mean || off.farShare > tolerance.farShare,
          `${order}: a later frame passes for this one (${JSON.stringify(off)})`);
      }
      figures[`${name}-orders`] = figuresHere;
      assert.deepEqual(problems, []);
    });

    test("the stage's aspect and camera play in the exported scene as on the stage", { timeout: 4 * patience }, async () => {
      await page.selectOption("#order", "TransitionOrderCornerWipe");
      const cases = [
        { label: "landscape", view: (size) => size[0] > size[1], set: async () => page.selectOption("#aspect", "landscape") },
        {
          label: "3:4, perspective",
          view: (size) => Math.abs(size[0] / size[1] - 0.75) < 0.02,
          set: async () => {
            await page.selectOption("#aspect", "custom");
            await setControl(page, "aspect-w", 3);
            await setControl(page, "aspect-h", 4);
            await page.locator('[name="camera/orthographic"]').setChecked(false);
          },
        },
      ];
      const portrait = (await state(page)).view;
      const figuresHere = [];
      for (const { label, view: shape, set } of cases) {
        await set();
        const file = path.join(out, `${name}-${label.replace(/\W+/g, "-")}.json`);
        fs.writeFileSync(file, await exportedText(page));
        const scene = JSON.parse(fs.readFileSync(file, "utf8"));
        await scrubTo(page, frameAt(0.5, scene));
        const shown = await view(page);
        assert.ok(shape(shown.size), `${label}: the stage is ${shown.size.join("x")}, the portrait one ${portrait.join("x")}`);
        writePng(path.join(out, `${name}-${label.replace(/\W+/g, "-")}-stage.png`), shown.size[0], shown.size[1], shown.rgb);
        const drawn = preview(file, 0.5, shown.size, path.join(out, `${name}-${label.replace(/\W+/g, "-")}.png`));
        const d = difference(shown.rgb, drawn.rgb, tolerance.far);
        const later = preview(file, 0.8, shown.size, path.join(out, `${name}-${label.replace(/\W+/g, "-")}-later.png`));
        const off = difference(shown.rgb, later.rgb, tolerance.far);
        figuresHere.push({ label, view: shown.size, mid: d, later: off });
        assert.ok(d.mean <= tolerance.mean && d.farShare <= tolerance.farShare,
          `${label}: the stage differs from the tool's frame (${JSON.stringify(d)})`);
        assert.ok(off.mean > tolerance.mean || off.farShare > tolerance.farShare,
          `${label}: a later frame passes for this one (${JSON.stringify(off)})`);
      }
      figures[`${name}-aspects`] = figuresHere;
      // An aspect out of bounds is refused next to the control, the stage kept.
      const kept = await exportedText(page);
      await setControl(page, "aspect-h", 40);
      assert.match(await page.locator('.problem[data-place="aspect"]').textContent(), /from 1:4 to 4:1/);
      assert.equal(await page.inputValue("#aspect-h"), "4");
      assert.equal(await exportedText(page), kept);
      await page.locator('[name="camera/orthographic"]').setChecked(true);
      await page.selectOption("#aspect", "portrait");
      assert.deepEqual((await state(page)).view, portrait);
      assert.deepEqual(problems, []);
    });

    test("another scene plays under its own camera", async () => {
      const cameraOf = (scene) => scene.objects.find((o) => o.name === "Main Camera")?.components.find((c) => c.type === "Camera").fields;
      const shipped = (file) => JSON.parse(fs.readFileSync(path.join(repo, "assets", file), "utf8"));
      await page.selectOption("#scene", "scenes/transition_demo.json");
      const demo = JSON.parse(await exportedText(page));
      assert.deepEqual(cameraOf(demo), cameraOf(shipped("scenes/transition_demo.json")));
      assert.equal(await page.inputValue('[name="camera/backgroundColour"]'), "#29335c");
      // A room's camera comes with the room's part: there is none to set.
      await page.selectOption("#scene", "scenes/pads_1.json");
      assert.equal(await page.locator("#camera-set").isHidden(), true);
      // Back to the menu, its camera is the shipped one, whatever was set before.
      await page.selectOption("#scene", "scenes/menu.json");
      assert.deepEqual(cameraOf(JSON.parse(await exportedText(page))), cameraOf(shipped("scenes/menu.json")));
      assert.equal(await page.locator("#camera-set").isVisible(), true);
      assert.deepEqual(problems, []);
    });

    test("the overlay tints the stage's blocks and leaves the design alone", async () => {
      await scrubTo(page, 14);
      const plain = await view(page);
      const design = await exportedText(page);
      await page.selectOption("#overlay", "start");
      const tinted = await view(page);
      writePng(path.join(out, `${name}-overlay.png`), tinted.size[0], tinted.size[1], tinted.rgb);
      const d = difference(plain.rgb, tinted.rgb, tolerance.far);
      assert.ok(d.farShare > 0.05, `the overlay changed the stage: ${JSON.stringify(d)}`);
      assert.equal(await exportedText(page), design);
      await page.selectOption("#overlay", "none");
      assert.deepEqual((await view(page)).rgb, plain.rgb);
    });

    if (name === "desktop") {
      test("the download buttons save the exported scene and a WebM of the stage", { timeout: 2 * patience }, async () => {
        const file = await download(page, "#download", path.join(out, "downloaded.json"));
        assert.equal(fs.readFileSync(file, "utf8"), await exportedText(page));
        const [saved] = await Promise.all([page.waitForEvent("download", { timeout: patience }), page.click("#record")]);
        assert.equal(saved.suggestedFilename(), "studio.webm");
        const video = fs.readFileSync(await saved.path());
        // A WebM opens with the EBML header, and holds more than that header.
        assert.equal(video.subarray(0, 4).toString("hex"), "1a45dfa3");
        assert.ok(video.length > 1000, `${video.length} bytes`);
      });
    }

    test("a dragged curve key changes the stage", async () => {
      await page.selectOption("#curve", "_xScaleOverTime");
      await scrubTo(page, 14);
      const before = await view(page);
      const beforeScene = JSON.parse(await exportedText(page));
      const editor = page.locator("#curve-editor");
      await editor.scrollIntoViewIfNeeded();
      const box = await editor.boundingBox();
      const keys = beforeScene.templates.find((t) => t.name === "Transition Block").components[1].fields._xScaleOverTime;
      // The middle key of the shipped scale curve, dragged well down.
      const range = { low: -0.177, high: 1.357 };
      const at = (t, v) => [box.x + ((20 + t * 280) / 320) * box.width,
        box.y + ((170 - ((v - range.low) / (range.high - range.low)) * 160) / 180) * box.height];
      const [x, y] = at(keys[1][0], keys[1][1]);
      await page.mouse.move(x, y);
      await page.mouse.down();
      for (let i = 1; i <= 5; i++) {
        await page.mouse.move(x, y + i * 0.08 * box.height);
      }
      await page.mouse.up();
      const afterScene = JSON.parse(await exportedText(page));
      const moved = afterScene.templates.find((t) => t.name === "Transition Block").components[1].fields._xScaleOverTime;
      assert.ok(moved[1][1] < keys[1][1] - 0.3, `the key moved down: ${JSON.stringify(moved)}`);
      const after = await view(page);
      const d = difference(before.rgb, after.rgb, tolerance.far);
      assert.ok(d.farShare > 0.05, `the stage changed: ${JSON.stringify(d)}`);
    });

    test("the address brings the same design back", async () => {
      // The stage's settings travel in the address too.
      await page.selectOption("#overlay", "start");
      await page.selectOption("#aspect", "landscape");
      // The address is written once the page is idle.
      await page.evaluate(() => new Promise((resolve) => requestIdleCallback(resolve)));
      const design = await exportedText(page);
      const frame = (await state(page)).frame;
      const shown = await view(page);
      const again = await context.newPage();
      await again.goto(page.url());
      await ready(again);
      assert.equal(await exportedText(again), design);
      await again.click("#play");
      await scrubTo(again, frame);
      assert.deepEqual((await view(again)).size, shown.size);
      assert.deepEqual((await view(again)).rgb, shown.rgb);
      await again.close();
      await page.selectOption("#overlay", "none");
      await page.selectOption("#aspect", "portrait");
    });

    test("a broken file is refused and the design kept", async () => {
      const design = await exportedText(page);
      const files = [
        { name: "broken.json", text: '{"objects": [', message: "this file is not JSON, so not a scene file" },
        { name: "empty-scene.json", text: '{"objects": [{"name": "Camera"}]}', message: "this scene has no Transitioner to edit" },
      ];
      for (const file of files) {
        await page.setInputFiles("#import", { name: file.name, mimeType: "application/json", buffer: Buffer.from(file.text) });
        const message = page.locator('.problem[data-place="import"]');
        await message.filter({ hasText: file.message }).waitFor({ timeout: patience });
        assert.equal(await exportedText(page), design);
      }
      // A value outside its range is refused next to its control.
      await setControl(page, "transitioner/_widthOfTransitionInBlocks", 61);
      const problem = page.locator('.problem[data-place="transitioner/_widthOfTransitionInBlocks"]');
      assert.match(await problem.textContent(), /must be from 1 to 60, not 61/);
      assert.equal(await exportedText(page), design);
    });

    if (name === "phone") {
      test("latency and scrub figures", async () => {
        for (const width of [9, 60]) {
          await setControl(page, "transitioner/_widthOfTransitionInBlocks", width);
          const samples = [];
          for (const time of [0.3, 0.35, 0.3, 0.35, 0.3]) {
            samples.push(await page.evaluate((t) => new Promise((resolve) => {
              const input = document.querySelector('[name="transitioner/_transitionTime"]');
              const drawnBefore = JSON.parse(Module.ccall("studio_state", "string", [], [])).drawn;
              const start = performance.now();
              input.value = String(t);
              input.dispatchEvent(new Event("change"));
              // The page's own work, then the wait for the frame that shows it.
              const handled = performance.now() - start;
              const wait = () => {
                const s = JSON.parse(Module.ccall("studio_state", "string", [], []));
                if (s.drawn > drawnBefore) resolve({ handled, drawn: performance.now() - start, duration: s.duration });
                else requestAnimationFrame(wait);
              };
              requestAnimationFrame(wait);
            }), time));
          }
          figures[`input-to-frame-ms-width-${width}`] = samples.map(({ handled, drawn }) => ({ handled, drawn }));
          // Each drawn frame was of the changed design: the length follows the time.
          const lengths = samples.map((sample) => sample.duration);
          assert.ok(lengths[1] > lengths[0] && lengths[2] < lengths[1], JSON.stringify(lengths));
        }
        const scrubs = await page.evaluate(() => {
          const times = [];
          const s = JSON.parse(Module.ccall("studio_state", "string", [], []));
          for (const f of [s.frames / 2, s.frames / 4, s.frames, 3, s.frames / 2].map(Math.round)) {
            const start = performance.now();
            Module.ccall("studio_transport", null, ["string", "number"], ["frame", f]);
            Module.ccall("studio_draw", null, [], []);
            const ms = performance.now() - start;
            times.push({ ms, asked: f, shown: JSON.parse(Module.ccall("studio_state", "string", [], [])).frame });
          }
          return times;
        });
        figures["scrub-ms-width-60"] = scrubs.map((scrub) => scrub.ms);
        for (const scrub of scrubs) {
          assert.equal(scrub.shown, scrub.asked, "the scrub reached its frame");
        }
      });

      test("works offline after a visit", async () => {
        // The studio's page and the program it shares with the app.
        const kept = () => page.evaluate(async () => {
          for (const n of await caches.keys()) {
            const cache = await caches.open(n);
            if ((await cache.match("studio.js")) && (await cache.match("beatpad.wasm"))) return true;
          }
          return false;
        });
        const deadline = Date.now() + patience;
        while (!(await kept())) {
          assert.ok(Date.now() < deadline, "the studio was kept for offline use");
          await new Promise((resolve) => setTimeout(resolve, 500));
        }
        await context.setOffline(true);
        await page.reload();
        await ready(page);
        const s = await state(page);
        assert.ok(s.drawn > 0, "the stage drew offline");
        await context.setOffline(false);
      });
    }
  });
}

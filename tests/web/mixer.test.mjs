// The page's audio worklet mixer (web/page/mixer-worklet.js), run in node
// with the few names an audio worklet's scope gives it.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import vm from "node:vm";

const here = path.dirname(fileURLToPath(import.meta.url));
const source = fs.readFileSync(path.join(here, "../../web/page/mixer-worklet.js"), "utf8");
const rate = 48000;
const quantum = 128;
const ceiling = 0.891;

function startMixer() {
  const scope = {
    sampleRate: rate,
    AudioWorkletProcessor: class {
      constructor() {
        this.port = { onmessage: null };
      }
    },
    registerProcessor(name, type) {
      scope.registered = { name, type };
    },
  };
  vm.runInNewContext(source, scope);
  assert.equal(scope.registered.name, "beatpad-mixer");
  const mixer = new scope.registered.type();
  const send = (data) => mixer.port.onmessage({ data });
  // Renders the next frames (whole quanta) and returns both channels.
  const render = (frames) => {
    const left = [];
    const right = [];
    for (let done = 0; done < frames; done += quantum) {
      const out = [new Float32Array(quantum), new Float32Array(quantum)];
      out[0].fill(7);
      assert.equal(mixer.process([], [out]), true);
      left.push(...out[0]);
      right.push(...out[1]);
    }
    return { left, right };
  };
  return { send, render };
}

const peak = (samples) => Math.max(...samples.map(Math.abs));

function steadyClip(id, left, right, frames) {
  return { type: "clip", id, channels: [new Float32Array(frames).fill(left), new Float32Array(frames).fill(right)] };
}

test("a clip is heard at its volume times the master volume, from the next quantum, until it ends", () => {
  const { send, render } = startMixer();
  send(steadyClip(3, 0.5, -0.25, 300));
  assert.equal(peak(render(quantum).left), 0, "silent before anything plays");
  send({ type: "master", volume: 0.8 });
  send({ type: "play", id: 3, volume: 0.5 });
  const { left, right } = render(3 * quantum);
  const near = (a, b) => Math.abs(a - b) < 1e-6;
  assert.ok(near(left[0], 0.2) && near(right[0], -0.1), `first frame ${left[0]} ${right[0]}`);
  assert.ok(near(left[299], 0.2), "the whole clip plays");
  assert.equal(peak(left.slice(300)), 0, "nothing after its end");
});

test("many clips at once never pass the ceiling, from their first frame on", () => {
  const { send, render } = startMixer();
  send(steadyClip(0, 0.9, 0.9, rate));
  for (let i = 0; i < 10; i++) {
    send({ type: "play", id: 0, volume: 1 });
  }
  const { left } = render(rate / 4);
  assert.ok(peak(left) <= ceiling + 1e-6, `peak ${peak(left)}`);
  assert.ok(left[0] > 0.85, `the mix is held at the ceiling, not silenced (${left[0]})`);
});

test("after a loud burst the gain recovers within a few release times", () => {
  const { send, render } = startMixer();
  send(steadyClip(0, 0.9, 0.9, 960));
  send(steadyClip(1, 0.1, 0.1, rate));
  for (let i = 0; i < 4; i++) {
    send({ type: "play", id: 0, volume: 1 });
  }
  render(960);
  send({ type: "play", id: 1, volume: 1 });
  const { left } = render(rate / 2);
  assert.ok(left[0] < 0.1, `held down just after the burst (${left[0]})`);
  assert.ok(Math.abs(left.at(-1) - 0.1) < 1e-3, `back to the clip's own level (${left.at(-1)})`);
});

test("halt, mute and unknown clips make no sound", () => {
  const cases = [
    ["halt", [{ type: "play", id: 0, volume: 1 }, { type: "halt" }]],
    ["master volume 0", [{ type: "master", volume: 0 }, { type: "play", id: 0, volume: 1 }]],
    ["an unknown clip", [{ type: "play", id: 9, volume: 1 }]],
  ];
  for (const [name, messages] of cases) {
    const { send, render } = startMixer();
    send(steadyClip(0, 0.5, 0.5, rate));
    messages.forEach(send);
    assert.equal(peak(render(4 * quantum).left), 0, name);
  }
});

test("past 32 voices the oldest makes room", () => {
  const { send, render } = startMixer();
  send(steadyClip(0, 0.001, 0.001, rate));
  send(steadyClip(1, 0.002, 0.002, rate));
  send({ type: "play", id: 1, volume: 1 });
  for (let i = 0; i < 32; i++) {
    send({ type: "play", id: 0, volume: 1 });
  }
  const { left } = render(quantum);
  assert.ok(Math.abs(left[0] - 0.032) < 1e-5, `32 quiet voices, the first one gone (${left[0]})`);
});

// The studio's page: builds its controls from what the engine says of its
// fields and orders, sends each change to the engine, which checks it and
// plays it on the stage, and keeps the design in the address.
"use strict";

(function () {
  const statusLine = document.getElementById("status");
  const hashVersion = "1";
  const curveNames = [
    "_xScaleOverTime", "_yScaleOverTime", "_xPositionOverTime",
    "_yPositionOverTime", "_rotationOverTime", "_alphaOverTime",
  ];
  const speeds = [0.1, 0.25, 0.5, 1, 1.5, 2];

  let metadata = null;
  let design = null;
  // aspect and overlay take their first values from the engine's lists.
  let stage = { mode: "cover-hold-uncover", hold: 0.5, seed: 1, scene: "scenes/menu.json" };
  const fixedCameraFields = ["isMain"];
  let selectedCurve = curveNames[0];
  let selectedKey = -1;
  let rendering = false;

  // --- the engine's calls
  function call(name, types, args) {
    return Module.ccall(name, types === null ? null : "string", types || [], args || []);
  }
  function engineJson(name, types, args) {
    return JSON.parse(call(name, types, args));
  }
  function transport(command, value) {
    Module.ccall("studio_transport", null, ["string", "number"], [command, value || 0]);
  }
  function engineState() {
    return engineJson("studio_state");
  }

  // --- messages next to the controls
  function clearProblems() {
    for (const el of document.querySelectorAll(".problem")) {
      el.textContent = "";
    }
  }
  function showProblem(place, message) {
    let target = document.querySelector('.problem[data-place="' + place + '"]');
    if (!target) {
      const part = place.split("/")[0];
      target = document.querySelector('.problem[data-place="' + part + '"]') ||
        document.querySelector('.problem[data-place=""]');
    }
    target.textContent = message;
  }

  function copyOf(value) {
    return JSON.parse(JSON.stringify(value));
  }

  // Shows a design; the engine refuses what it cannot take, and then the
  // previous design stays, on the stage and in the controls.
  function tryDesign(next, nextStage) {
    if (rendering) {
      // A focused control taken away while the controls are redrawn fires
      // its change again; the design already holds that value.
      return false;
    }
    const before = engineState();
    // The canvas takes the aspect first, so the stage's world is built for
    // the view it is shown in.
    const aspectChanged = nextStage && String(nextStage.aspect) !== String(stage.aspect);
    if (aspectChanged) {
      showAspect(nextStage.aspect);
    }
    const answer = engineJson("studio_apply", ["string", "string"],
      [JSON.stringify(next), JSON.stringify(nextStage || stage)]);
    clearProblems();
    if (!answer.ok) {
      if (aspectChanged) {
        showAspect(stage.aspect);
      }
      // The controls show the design kept, then the message beside them.
      renderControls();
      showProblem(answer.place, answer.message);
      return false;
    }
    design = answer.design;
    if (nextStage) {
      stage = nextStage;
    }
    transport("frame", before.frame);
    if (!before.playing) {
      transport("pause");
    }
    transport("loop", document.getElementById("loop").checked ? 1 : 0);
    // Drawn now, so the next frame the browser shows has the change; the
    // controls already show what was typed, and only the order's options and
    // the curve depend on what changed.
    Module.ccall("studio_draw", null, [], []);
    if (orderChanged(next)) {
      renderControls();
    } else {
      drawCurve();
      if (nextStage) {
        renderStage();
        renderCamera();
      }
    }
    writeHashLater();
    showDrawnOptions();
    return true;
  }
  let shownOrder = null;
  function orderChanged(next) {
    return shownOrder !== next.order.type;
  }

  function change(mutate) {
    const next = copyOf(design);
    mutate(next);
    return tryDesign(next, null);
  }

  // --- the address
  function encodeState() {
    const text = JSON.stringify({ design: design, stage: stage });
    const bytes = new TextEncoder().encode(text);
    let binary = "";
    for (const b of bytes) {
      binary += String.fromCharCode(b);
    }
    return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  }
  function decodeState(text) {
    const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
    const bytes = Uint8Array.from(binary, function (c) { return c.charCodeAt(0); });
    return JSON.parse(new TextDecoder().decode(bytes));
  }
  function writeHash() {
    history.replaceState(null, "", "#v=" + hashVersion + "&d=" + encodeState());
  }
  // Writing the address takes as long as a frame's drawing: it waits until
  // the browser is idle, and a run of changes writes it once.
  let hashPending = false;
  function writeHashLater() {
    if (hashPending) return;
    hashPending = true;
    requestIdleCallback(function () {
      hashPending = false;
      writeHash();
    }, { timeout: 250 });
  }
  function readHash() {
    if (!location.hash) {
      return null;
    }
    const fields = new URLSearchParams(location.hash.slice(1));
    if (fields.get("v") !== hashVersion) {
      showProblem("", "This link was made by another version of the studio; the shipped design is shown.");
      return null;
    }
    try {
      const saved = decodeState(fields.get("d") || "");
      if (!saved || typeof saved.design !== "object" || typeof saved.stage !== "object") {
        throw new Error("no design");
      }
      return saved;
    } catch (error) {
      showProblem("", "This link holds no readable design; the shipped design is shown.");
      return null;
    }
  }

  // --- controls built from the engine's field lists
  function fieldsOf(type) {
    return metadata.components[type] || [];
  }
  function orderNamed(component) {
    return metadata.orders.find(function (o) { return o.component === component; });
  }
  function colourToHex(c) {
    const list = Array.isArray(c) ? c : [c.r, c.g, c.b, c.a];
    return "#" + list.slice(0, 3).map(function (v) {
      return Math.round(Math.min(1, Math.max(0, v)) * 255).toString(16).padStart(2, "0");
    }).join("");
  }
  function hexToColour(hex, alpha) {
    const n = parseInt(hex.slice(1), 16);
    const round = function (v) { return Math.round((v / 255) * 1000) / 1000; };
    return [round((n >> 16) & 255), round((n >> 8) & 255), round(n & 255), alpha];
  }

  function label(text, help, control) {
    const l = document.createElement("label");
    l.className = "field";
    l.title = help || "";
    l.append(text + " ", control);
    return l;
  }
  function problemFor(place) {
    const p = document.createElement("small");
    p.className = "problem";
    p.dataset.place = place;
    return p;
  }

  // One control for a field of the design's part; types the page has no
  // control for (references to objects and templates) are set by the studio.
  function fieldControl(part, field, values, heading) {
    const value = field.name in values ? values[field.name] : field.default;
    const commit = function (v) {
      return change(function (d) { d[part][field.name] = v; });
    };
    let input;
    switch (field.type) {
      case "integer":
      case "number":
        input = document.createElement("input");
        input.type = "number";
        input.step = field.type === "integer" ? "1" : "0.05";
        if (field.minimum !== undefined) input.min = field.minimum;
        if (field.maximum !== undefined) input.max = field.maximum;
        input.value = value;
        input.addEventListener("change", function () {
          const v = Number(input.value);
          if (input.value.trim() === "" || !Number.isFinite(v)) {
            showProblem(part + "/" + field.name, field.name + " must be a number");
            return;
          }
          const taken = field.type === "integer" ? Math.trunc(v) : v;
          // The other controls are not drawn again: this one shows what was taken.
          if (commit(taken)) input.value = taken;
        });
        break;
      case "boolean":
        input = document.createElement("input");
        input.type = "checkbox";
        input.checked = Boolean(value);
        input.addEventListener("change", function () { commit(input.checked); });
        break;
      case "colour": {
        input = document.createElement("input");
        input.type = "color";
        input.value = colourToHex(value);
        const alpha = Array.isArray(value) ? (value[3] === undefined ? 1 : value[3]) : (value.a === undefined ? 1 : value.a);
        input.addEventListener("input", function () { commit(hexToColour(input.value, alpha)); });
        break;
      }
      case "sprite":
        input = document.createElement("select");
        for (const path of [""].concat(metadata.sprites)) {
          const o = document.createElement("option");
          o.value = path;
          o.textContent = path || "(none)";
          input.append(o);
        }
        input.value = value || "";
        input.addEventListener("change", function () { commit(input.value || null); });
        break;
      default:
        return null;
    }
    input.name = part + "/" + field.name;
    input.dataset.field = field.name;
    const wrap = document.createElement("div");
    if (heading) {
      const h = document.createElement("h3");
      h.textContent = heading;
      wrap.append(h);
    }
    wrap.append(label(field.name, field.help, input), problemFor(part + "/" + field.name));
    return wrap;
  }

  // The controls of a component's fields, headings included, in its set.
  function renderFields(setId, part, type, values, skipped) {
    const set = document.getElementById(setId);
    set.querySelectorAll("div").forEach(function (d) { d.remove(); });
    // A heading opens with its first field that has a control.
    let heading = "";
    for (const field of fieldsOf(type)) {
      heading = field.heading || heading;
      if ((skipped || []).includes(field.name)) continue;
      const control = fieldControl(part, field, values, heading);
      if (control) {
        set.append(control);
        heading = "";
      }
    }
  }
  function renderTransitioner() {
    renderFields("transitioner-set", "transitioner", "Transitioner", design.transitioner);
  }
  // The backdrop's camera; a scene without one has none to set.
  function renderCamera() {
    const set = document.getElementById("camera-set");
    set.hidden = !design.camera;
    if (design.camera) {
      renderFields("camera-set", "camera", "Camera", design.camera, fixedCameraFields);
    }
  }

  function renderOrder() {
    const select = document.getElementById("order");
    if (!select.options.length) {
      for (const order of metadata.orders) {
        const o = document.createElement("option");
        o.value = order.component;
        o.textContent = order.name;
        select.append(o);
      }
      select.addEventListener("change", function () {
        change(function (d) { d.order = { type: select.value, fields: {} }; });
      });
    }
    select.value = design.order.type;
    shownOrder = design.order.type;
    const box = document.getElementById("order-options");
    box.textContent = "";
    const order = orderNamed(design.order.type);
    if (!order) {
      return;
    }
    const fields = design.order.fields || {};
    for (const option of order.options) {
      const value = option.field in fields ? fields[option.field] : option.default;
      let input;
      if (option.values.length) {
        input = document.createElement("select");
        for (const name of option.values) {
          const o = document.createElement("option");
          o.value = name;
          o.textContent = name;
          input.append(o);
        }
        input.value = typeof value === "number" ? option.values[value] : value;
      } else {
        input = document.createElement("input");
        input.type = "number";
        input.step = "1";
        if (option.minimum !== undefined) input.min = option.minimum;
        input.value = value;
      }
      input.name = "order/" + option.field;
      input.dataset.field = option.field;
      input.addEventListener("change", function () {
        const v = option.values.length ? input.value : Math.trunc(Number(input.value));
        change(function (d) {
          d.order.fields = d.order.fields || {};
          d.order.fields[option.field] = v;
        });
      });
      box.append(label(option.field, option.help, input), problemFor("order/" + option.field));
    }
  }

  // --- curves: [[time, value, inTangent, outTangent], ...] in the editor
  function keysOf(curve) {
    const list = curve && !Array.isArray(curve) ? curve.keys || [] : curve || [];
    return list.map(function (k) {
      if (Array.isArray(k)) {
        return [k[0], k[1], k[2] || 0, k[3] || 0];
      }
      return [k.time, k.value, k.inTangent || 0, k.outTangent || 0];
    });
  }
  function curveField(name) {
    return fieldsOf("TransitionBlock").find(function (f) { return f.name === name; });
  }
  function currentKeys() {
    const field = curveField(selectedCurve);
    const value = selectedCurve in design.block ? design.block[selectedCurve] : field ? field.default : [];
    return keysOf(value);
  }
  function setKeys(keys) {
    return change(function (d) { d.block[selectedCurve] = keys; });
  }

  const presets = {
    linear: function () { return [[0, 0, 1, 1], [1, 1, 1, 1]]; },
    "ease in": function () { return [[0, 0, 0, 0], [1, 1, 2, 2]]; },
    "ease out": function () { return [[0, 0, 2, 2], [1, 1, 0, 0]]; },
    "ease in and out": function () { return [[0, 0, 0, 0], [1, 1, 0, 0]]; },
    overshoot: function () { return [[0, 0, 0, 0], [0.65, 1.18, 0, 0], [1, 1, 0, 0]]; },
    "shipped look": function () {
      const shipped = shippedDesign.block[selectedCurve];
      return keysOf(shipped === undefined ? curveField(selectedCurve).default : shipped);
    },
  };
  let shippedDesign = null;

  // Hermite between keys, as the engine's keyframed curve evaluates them.
  function evaluate(keys, t) {
    if (!keys.length) return 0;
    if (t <= keys[0][0]) return keys[0][1];
    const last = keys[keys.length - 1];
    if (t >= last[0]) return last[1];
    let i = 0;
    while (keys[i + 1][0] < t) i++;
    const a = keys[i];
    const b = keys[i + 1];
    const dt = b[0] - a[0];
    if (dt <= 0) return b[1];
    const s = (t - a[0]) / dt;
    const s2 = s * s;
    const s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a[1] + (s3 - 2 * s2 + s) * dt * a[3] +
      (-2 * s3 + 3 * s2) * b[1] + (s3 - s2) * dt * b[2];
  }

  const editor = document.getElementById("curve-editor");
  function editorRange(keys) {
    let low = 0;
    let high = 1;
    for (const k of keys) {
      low = Math.min(low, k[1]);
      high = Math.max(high, k[1]);
    }
    const pad = (high - low) * 0.15;
    return { low: low - pad, high: high + pad };
  }
  function toCanvas(range, t, v) {
    return [20 + t * (editor.width - 40),
      editor.height - 10 - ((v - range.low) / (range.high - range.low)) * (editor.height - 20)];
  }
  function fromCanvas(range, x, y) {
    return [(x - 20) / (editor.width - 40),
      range.low + ((editor.height - 10 - y) / (editor.height - 20)) * (range.high - range.low)];
  }
  let dragRange = null;
  function drawCurve() {
    const keys = currentKeys();
    const range = dragRange || editorRange(keys);
    const g = editor.getContext("2d");
    g.clearRect(0, 0, editor.width, editor.height);
    g.strokeStyle = "#554a70";
    for (const v of [0, 1]) {
      const y = toCanvas(range, 0, v)[1];
      g.beginPath(); g.moveTo(0, y); g.lineTo(editor.width, y); g.stroke();
    }
    g.strokeStyle = "#f7c948";
    g.beginPath();
    for (let i = 0; i <= 100; i++) {
      const p = toCanvas(range, i / 100, evaluate(keys, i / 100));
      if (i === 0) g.moveTo(p[0], p[1]); else g.lineTo(p[0], p[1]);
    }
    g.stroke();
    keys.forEach(function (k, i) {
      const p = toCanvas(range, k[0], k[1]);
      g.fillStyle = i === selectedKey ? "#ff8a80" : "#fff";
      g.beginPath(); g.arc(p[0], p[1], 6, 0, 2 * Math.PI); g.fill();
    });
    const key = keys[selectedKey];
    for (const [id, index] of [["key-time", 0], ["key-value", 1], ["key-in", 2], ["key-out", 3]]) {
      const input = document.getElementById(id);
      input.disabled = !key;
      input.value = key ? Math.round(key[index] * 1000) / 1000 : "";
    }
  }
  function pointerAt(event) {
    const box = editor.getBoundingClientRect();
    return [(event.clientX - box.left) * (editor.width / box.width),
      (event.clientY - box.top) * (editor.height / box.height)];
  }
  let dragging = null;
  editor.addEventListener("pointerdown", function (event) {
    const keys = currentKeys();
    const range = editorRange(keys);
    const at = pointerAt(event);
    let hit = -1;
    keys.forEach(function (k, i) {
      const p = toCanvas(range, k[0], k[1]);
      if (Math.hypot(p[0] - at[0], p[1] - at[1]) < 12) hit = i;
    });
    if (hit < 0) {
      // A new key where the curve is pressed, between its neighbours.
      const [t, v] = fromCanvas(range, at[0], at[1]);
      const time = Math.min(1, Math.max(0, Math.round(t * 100) / 100));
      keys.push([time, Math.round(v * 100) / 100, 0, 0]);
      keys.sort(function (a, b) { return a[0] - b[0]; });
      hit = keys.findIndex(function (k) { return k[0] === time; });
      if (!setKeys(keys)) return;
    }
    selectedKey = hit;
    dragging = { range: range };
    dragRange = range;
    editor.setPointerCapture(event.pointerId);
    drawCurve();
  });
  editor.addEventListener("pointermove", function (event) {
    if (!dragging) return;
    const keys = currentKeys();
    const key = keys[selectedKey];
    if (!key) return;
    const [t, v] = fromCanvas(dragging.range, ...pointerAt(event));
    // A key moves only between its neighbours, so the keys stay in order.
    const lowest = selectedKey > 0 ? keys[selectedKey - 1][0] : 0;
    const highest = selectedKey < keys.length - 1 ? keys[selectedKey + 1][0] : 1;
    key[0] = Math.round(Math.min(highest, Math.max(lowest, t)) * 1000) / 1000;
    key[1] = Math.round(v * 1000) / 1000;
    setKeys(keys);
  });
  function endDrag() {
    dragging = null;
    dragRange = null;
    drawCurve();
  }
  editor.addEventListener("pointerup", endDrag);
  editor.addEventListener("pointercancel", endDrag);

  function keyInput(id, index) {
    document.getElementById(id).addEventListener("change", function (event) {
      const keys = currentKeys();
      if (!keys[selectedKey]) return;
      const v = Number(event.target.value);
      if (!Number.isFinite(v)) {
        showProblem("block", "a key's " + id.slice(4) + " must be a number");
        return;
      }
      keys[selectedKey][index] = v;
      setKeys(keys);
    });
  }

  function renderBlock() {
    const curve = document.getElementById("curve");
    if (!curve.options.length) {
      for (const name of curveNames) {
        const o = document.createElement("option");
        o.value = name;
        o.textContent = name;
        o.title = (curveField(name) || {}).help || "";
        curve.append(o);
      }
      curve.addEventListener("change", function () {
        selectedCurve = curve.value;
        selectedKey = -1;
        drawCurve();
      });
      const preset = document.getElementById("preset");
      for (const name of Object.keys(presets)) {
        const o = document.createElement("option");
        o.value = name;
        o.textContent = name;
        preset.append(o);
      }
      preset.addEventListener("change", function () {
        if (preset.value) {
          selectedKey = -1;
          setKeys(presets[preset.value]());
        }
        preset.value = "";
      });
      document.getElementById("delete-key").addEventListener("click", function () {
        const keys = currentKeys();
        if (selectedKey >= 0 && keys.length > 1) {
          keys.splice(selectedKey, 1);
          selectedKey = -1;
          setKeys(keys);
        }
      });
      keyInput("key-time", 0);
      keyInput("key-value", 1);
      keyInput("key-in", 2);
      keyInput("key-out", 3);
    }
    curve.value = selectedCurve;
    drawCurve();
  }

  function namedAspect(aspect) {
    return metadata.aspects.find(function (a) { return String(a.aspect) === String(aspect); });
  }
  function renderStage() {
    const named = namedAspect(stage.aspect);
    document.getElementById("aspect").value = named ? named.name : "custom";
    document.getElementById("custom-aspect").hidden = Boolean(named);
    document.getElementById("aspect-w").value = stage.aspect[0];
    document.getElementById("aspect-h").value = stage.aspect[1];
    document.getElementById("overlay").value = stage.overlay;
    document.getElementById("mode").value = stage.mode;
    document.getElementById("hold").value = stage.hold;
    document.getElementById("seed").value = stage.seed;
    document.getElementById("scene").value = stage.scene || "";
  }

  function renderControls() {
    rendering = true;
    try {
      renderOrder();
      renderTransitioner();
      renderCamera();
      renderBlock();
      renderStage();
    } finally {
      rendering = false;
    }
  }

  // What each Random option came out as, so a drawn design can be kept.
  function showDrawnOptions() {
    const drawn = call("studio_resolved");
    document.getElementById("order-drawn").textContent = drawn ? "drawn: " + drawn : "";
  }

  // --- stage settings and transport
  // Another scene is shown under its own camera.
  function stageChange(key, value) {
    const next = Object.assign({}, stage);
    next[key] = value;
    const nextDesign = copyOf(design);
    if (key === "scene") {
      delete nextDesign.camera;
    }
    tryDesign(nextDesign, next);
  }

  // The stage's box takes the aspect, and the engine's window the box's size
  // (it reads the canvas's size when the page's size changes).
  function showAspect(aspect) {
    const box = document.getElementById("stage");
    box.style.setProperty("--aspect-w", aspect[0]);
    box.style.setProperty("--aspect-h", aspect[1]);
    window.dispatchEvent(new Event("resize"));
  }

  function optionsOf(select, entries) {
    for (const entry of entries) {
      const o = document.createElement("option");
      o.value = entry.name;
      o.textContent = entry.name;
      o.title = entry.help || "";
      select.append(o);
    }
  }

  function wireAspect() {
    const aspect = document.getElementById("aspect");
    optionsOf(aspect, metadata.aspects.concat([{ name: "custom" }]));
    const width = document.getElementById("aspect-w");
    const height = document.getElementById("aspect-h");
    width.max = height.max = metadata.aspectLimits.side;
    aspect.title = "the stage's width to its height, from 1:" + metadata.aspectLimits.ratio +
      " to " + metadata.aspectLimits.ratio + ":1";
    aspect.addEventListener("change", function () {
      const named = metadata.aspects.find(function (a) { return a.name === aspect.value; });
      if (named) {
        stageChange("aspect", named.aspect);
      } else {
        document.getElementById("custom-aspect").hidden = false;
      }
    });
    const custom = function () {
      const w = Number(width.value);
      const h = Number(height.value);
      if (!Number.isInteger(w) || !Number.isInteger(h)) {
        showProblem("aspect", "the aspect is two whole numbers, width and height");
        return;
      }
      stageChange("aspect", [w, h]);
    };
    width.addEventListener("change", custom);
    height.addEventListener("change", custom);
    const overlay = document.getElementById("overlay");
    optionsOf(overlay, metadata.overlays);
    overlay.addEventListener("change", function () { stageChange("overlay", overlay.value); });
  }

  function wireStage() {
    wireAspect();
    const speed = document.getElementById("speed");
    for (const s of speeds) {
      const o = document.createElement("option");
      o.value = s;
      o.textContent = s + "×";
      speed.append(o);
    }
    speed.value = "1";
    speed.addEventListener("change", function () { transport("speed", Number(speed.value)); });
    const scene = document.getElementById("scene");
    for (const entry of metadata.scenes) {
      const o = document.createElement("option");
      o.value = entry.file;
      o.textContent = entry.name;
      scene.append(o);
    }
    const imported = document.createElement("option");
    imported.value = "";
    imported.textContent = "(imported file)";
    scene.append(imported);
    scene.addEventListener("change", function () {
      if (scene.value) stageChange("scene", scene.value);
    });
    document.getElementById("mode").addEventListener("change", function (e) { stageChange("mode", e.target.value); });
    document.getElementById("hold").addEventListener("change", function (e) { stageChange("hold", Number(e.target.value)); });
    document.getElementById("seed").addEventListener("change", function (e) {
      const v = Number(e.target.value);
      if (!Number.isInteger(v) || v < 0) {
        showProblem("seed", "the seed must be a whole number from 0");
        renderStage();
        return;
      }
      stageChange("seed", v);
    });
    document.getElementById("loop").addEventListener("change", function (e) { transport("loop", e.target.checked ? 1 : 0); });

    const play = document.getElementById("play");
    play.addEventListener("click", function () {
      transport(engineState().playing ? "pause" : "play");
    });
    document.getElementById("step").addEventListener("click", function () { transport("step"); });
    document.getElementById("restart").addEventListener("click", function () { transport("restart"); });
    const scrub = document.getElementById("scrub");
    scrub.addEventListener("input", function () {
      transport("pause");
      transport("frame", Number(scrub.value));
      Module.ccall("studio_draw", null, [], []);
    });

    function tick() {
      const s = engineState();
      scrub.max = s.frames;
      if (document.activeElement !== scrub) scrub.value = s.frame;
      document.getElementById("clock").textContent = s.time.toFixed(2) + " / " + s.duration.toFixed(2) + " s";
      play.textContent = s.playing ? "pause" : "play";
      requestAnimationFrame(tick);
    }
    requestAnimationFrame(tick);
  }

  // --- export and import
  function exported(whole) {
    return Module.ccall("studio_export", "string", ["number"], [whole ? 1 : 0]);
  }
  function download(name, text, type) {
    const url = URL.createObjectURL(new Blob([text], { type: type }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 1000);
  }
  // A file a person chose is the backdrop from then on (scene null); the
  // shipped menu is one of the scenes the stage offers.
  function importText(text, scene) {
    const answer = engineJson("studio_import", ["string"], [text]);
    clearProblems();
    if (!answer.ok) {
      showProblem("import", answer.message);
      return false;
    }
    design = answer.design;
    stage = Object.assign({}, stage, { scene: scene || null });
    selectedKey = -1;
    writeHash();
    renderControls();
    showDrawnOptions();
    return true;
  }
  function wireFiles() {
    document.getElementById("copy").addEventListener("click", function () {
      navigator.clipboard.writeText(exported(true)).then(
        function () { statusLine.textContent = "scene copied"; },
        function (error) { showProblem("", "cannot copy: " + error); });
    });
    document.getElementById("download").addEventListener("click", function () {
      download("studio-scene.json", exported(true), "application/json");
    });
    document.getElementById("download-part").addEventListener("click", function () {
      download("studio-transitioner.json", exported(false), "application/json");
    });
    document.getElementById("import").addEventListener("change", function (event) {
      const file = event.target.files[0];
      if (!file) return;
      if (file.size > 16 << 20) {
        showProblem("import", "this file is too large to be a scene");
        return;
      }
      file.text().then(function (text) { importText(text, null); });
      event.target.value = "";
    });
    document.getElementById("record").addEventListener("click", record);
  }

  // A WebM of one run of the timeline, as the stage draws it.
  function record() {
    const canvas = document.getElementById("canvas");
    if (typeof MediaRecorder !== "function" || !canvas.captureStream) {
      showProblem("", "this browser cannot record the stage");
      return;
    }
    const recorder = new MediaRecorder(canvas.captureStream(60), { mimeType: "video/webm" });
    const parts = [];
    recorder.ondataavailable = function (e) { parts.push(e.data); };
    recorder.onstop = function () {
      download("studio.webm", new Blob(parts, { type: "video/webm" }), "video/webm");
    };
    transport("loop", 0);
    transport("restart");
    transport("play");
    recorder.start();
    const wait = setInterval(function () {
      if (!engineState().playing) {
        clearInterval(wait);
        recorder.stop();
        transport("loop", document.getElementById("loop").checked ? 1 : 0);
      }
    }, 100);
  }

  // --- start
  function shippedSprites() {
    return FS.readdir("/assets/sprites").filter(function (n) {
      return n.startsWith("block") && n.endsWith(".png");
    }).map(function (n) { return "sprites/" + n; });
  }

  function start() {
    metadata = engineJson("studio_metadata");
    metadata.sprites = shippedSprites();
    stage.aspect = metadata.aspects[0].aspect;
    stage.overlay = metadata.overlays[0].name;
    // Read before the shipped design is shown, which writes the address.
    const saved = readHash();
    const menu = FS.readFile("/assets/scenes/menu.json", { encoding: "utf8" });
    if (!importText(menu, "scenes/menu.json")) {
      statusLine.textContent = "the shipped menu could not be read";
      return;
    }
    shippedDesign = copyOf(design);
    wireStage();
    wireFiles();
    if (saved && !tryDesign(saved.design, Object.assign({}, stage, saved.stage))) {
      showProblem("", "The design in this link was refused; the shipped design is shown.");
    }
    tryDesign(copyOf(design), stage);
    renderControls();
    statusLine.textContent = "ready";
    window.studioReady = true;
    keepOfflineCopy();
  }

  // The studio is an entry of the app's own program: the page loads the
  // app's files (kept by the service worker after a visit of either page)
  // and starts the studio instead of the app.
  window.Module = {
    canvas: document.getElementById("canvas"),
    noInitialRun: true,
    postRun: [function () {
      if (Module.ccall("studio_start", "number", [], []) !== 0) {
        statusLine.textContent = "the studio cannot start";
        return;
      }
      start();
    }],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) { statusLine.textContent = "the studio stopped: " + what; },
  };
  const program = document.createElement("script");
  program.src = "beatpad.js";
  program.async = true;
  document.body.append(program);

  // Once the program runs, so that the first copy is made of the files the
  // page has just downloaded (see service-worker.js).
  function keepOfflineCopy() {
    if (!("serviceWorker" in navigator)) {
      return;
    }
    navigator.serviceWorker.register("service-worker.js").then(function () {
      return navigator.serviceWorker.ready;
    }).then(function (registration) {
      registration.active.postMessage("keep-studio");
    }).catch(function (error) {
      console.warn("warning: no offline copy: " + error);
    });
  }
})();

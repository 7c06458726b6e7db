// Installed in the page before its own scripts run: every audio node the page
// connects to its context's output is also connected to an analyser, so the
// test hears what the page plays without acting on the page (which would
// count as the person's activation). window.heard keeps, per context that
// played anything: the context, the loudest sample since the last reset and
// the loudest of the latest analysis window. window.mainThreadBuffers counts
// the buffers script processors asked the main thread to fill.
"use strict";

(function () {
  const connect = AudioNode.prototype.connect;
  const heard = [];
  window.heard = heard;
  window.mainThreadBuffers = 0;

  const createScriptProcessor = BaseAudioContext.prototype.createScriptProcessor;
  BaseAudioContext.prototype.createScriptProcessor = function (...options) {
    const node = createScriptProcessor.apply(this, options);
    node.addEventListener("audioprocess", () => {
      window.mainThreadBuffers += 1;
    });
    return node;
  };

  function listen(node) {
    const context = node.context;
    let entry = heard.find((e) => e.context === context);
    if (!entry) {
      const analyser = context.createAnalyser();
      analyser.fftSize = 1024;
      entry = { context, analyser, loudest: 0, level: 0, lastTime: -1 };
      heard.push(entry);
      const samples = new Float32Array(analyser.fftSize);
      setInterval(() => {
        // A stopped context leaves its last window in the analyser.
        if (context.state !== "running" || context.currentTime === entry.lastTime) {
          entry.level = 0;
          return;
        }
        entry.lastTime = context.currentTime;
        analyser.getFloatTimeDomainData(samples);
        let level = 0;
        for (const s of samples) {
          level = Math.max(level, Math.abs(s));
        }
        entry.level = level;
        entry.loudest = Math.max(entry.loudest, level);
      }, 10);
    }
    connect.call(node, entry.analyser);
  }

  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      listen(this);
    }
    return connect.call(this, target, ...rest);
  };
})();

// beatpad's mixer, run on the page's audio rendering thread so that a started
// clip is heard at the next render quantum and nothing of the sound runs on
// the main thread. The main thread sends each decoded clip once, then only
// "play clip N at volume v", the master volume, and "halt" when the context
// stops (what was playing then would otherwise go on late when it runs
// again).
//
// Every voice is mixed at a quarter of its volume, so that eight clips as
// loud as a pad's pair have room; the limiter after the mix gives the
// loudness back and holds every peak at or under a ceiling 1 dB below full
// scale: its gain falls at once when a frame would pass the ceiling and
// recovers smoothly after it, one gain for both channels of a frame.
"use strict";

const voiceHeadroom = 0.25;
const mixCeiling = 0.891;
const releaseSeconds = 0.05;
// Enough that overlapping one-shots never cut each other off; past it, the
// oldest voice makes room.
const mostVoices = 32;

class BeatpadMixer extends AudioWorkletProcessor {
  constructor() {
    super();
    this.clips = new Map();
    this.voices = [];
    this.master = 1;
    this.envelope = 0;
    this.release = Math.exp(-1 / (releaseSeconds * sampleRate));
    this.port.onmessage = (event) => this.take(event.data);
  }

  take(message) {
    switch (message.type) {
      case "clip":
        this.clips.set(message.id, message.channels);
        break;
      case "play": {
        const clip = this.clips.get(message.id);
        if (!clip) {
          break;
        }
        if (this.voices.length >= mostVoices) {
          this.voices.shift();
        }
        this.voices.push({ clip, at: 0, volume: message.volume * voiceHeadroom });
        break;
      }
      case "master":
        this.master = message.volume;
        break;
      case "halt":
        this.voices.length = 0;
        break;
    }
  }

  process(inputs, outputs) {
    const [left, right] = outputs[0];
    const frames = left.length;
    left.fill(0);
    right.fill(0);
    if (this.voices.length === 0 && this.envelope === 0) {
      return true;
    }
    this.voices = this.voices.filter((voice) => {
      const [clipLeft, clipRight] = voice.clip;
      const gain = voice.volume * this.master;
      const count = Math.min(frames, clipLeft.length - voice.at);
      for (let i = 0; i < count; i++) {
        left[i] += clipLeft[voice.at + i] * gain;
        right[i] += clipRight[voice.at + i] * gain;
      }
      voice.at += count;
      return voice.at < clipLeft.length;
    });
    this.limit(left, right);
    return true;
  }

  limit(left, right) {
    const makeUp = 1 / voiceHeadroom;
    for (let i = 0; i < left.length; i++) {
      const loudest = Math.max(Math.abs(left[i]), Math.abs(right[i])) * makeUp;
      // The envelope is never below this frame's peak, so the gain that
      // brings the envelope to the ceiling brings the peak under it.
      this.envelope = Math.max(loudest, this.envelope * this.release);
      if (this.envelope < 1e-9) {
        this.envelope = 0;
      }
      const gain = makeUp * (this.envelope > mixCeiling ? mixCeiling / this.envelope : 1);
      left[i] *= gain;
      right[i] *= gain;
    }
  }
}

registerProcessor("beatpad-mixer", BeatpadMixer);

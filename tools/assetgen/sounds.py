"""The recipes of every sound clip.

Each ``make_*`` function returns a list of float samples; SOUND_MAKERS maps
file names to them. Every clip is normalised to manifest.PEAK_TARGET_DBFS
and faded at both ends, so it starts and ends on silence.

Sets (one clip per pad direction):
    set 1 -- soft marimba: the four notes C5, E5, G5, A5 of the C major
             pentatonic scale (left E5, down C5, up A5, right G5)
    set 2 -- chiptune blips: pulse waves with slides and arpeggios
    set 3 -- drum kit: left snare, down kick, up hi-hat, right tom
"""

import math

from . import manifest
from . import synth
from .synth import (Noise, bandpass, envelope, fade_edges, highpass, lowpass, mix_into,
                    mul, partials, pulse, sine)


def note(name):
    """'A4' -> Hz (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    return 440.0 * 2.0 ** ((steps[name[0]] + 12 * (int(name[-1]) - 4)) / 12.0)

# ----------------------------------------------------------- set 1: marimba


def marimba(freq, duration=0.7):
    # A marimba bar: strong fundamental, a partial near 4x (the tuned
    # overtone) and a faint one near 10x, each dying away on its own.
    tone = partials(freq, duration, [(1.0, 1.0, 0.32), (3.93, 0.28, 0.05),
                                     (9.2, 0.05, 0.018), (2.0, 0.06, 0.12)])
    # Soft mallet thump: a little low-passed noise at the start.
    thump = mul(lowpass(Noise(int(freq)).signal(duration), 1500.0),
                envelope(duration, attack=0.001, decay=0.006))
    out = [t + 0.25 * n for t, n in zip(tone, thump)]
    return mul(out, envelope(duration, attack=0.003, decay=10.0, release=0.08))


MARIMBA_NOTES = {"left": "E5", "down": "C5", "up": "A5", "right": "G5"}

# ---------------------------------------------------------- set 2: chiptune


def _blip_sequence(notes, step, duty, tail=0.12, slide=0.0):
    """Pulse-wave notes one after another, each with its own short envelope."""
    out = []
    for i, n in enumerate(notes):
        f = note(n)
        length = step + (tail if i == len(notes) - 1 else 0.0)
        if slide:
            fs = lambda t, f=f: f * (1.0 + slide * min(t / 0.03, 1.0))
        else:
            fs = f
        tone = pulse(fs, length, duty)
        env = envelope(length, attack=0.003, decay=step * 0.9 if i < len(notes) - 1 else 0.09,
                       sustain=0.25 if i < len(notes) - 1 else 0.0, release=0.012)
        mix_into(out, mul(tone, env), at=i * step)
    return lowpass(out, 6000.0)


def chip_left():
    return synth.echo(_blip_sequence(["G5", "E5"], 0.09, 0.25), 0.11, 0.3, taps=2)


def chip_right():
    return synth.echo(_blip_sequence(["E5", "A5"], 0.09, 0.25), 0.11, 0.3, taps=2)


def chip_up():
    return synth.echo(_blip_sequence(["C5", "E5", "G5", "C6"], 0.055, 0.125, tail=0.1),
                      0.1, 0.25, taps=2)


def chip_down():
    # A "boing" sliding down, with a little vibrato.
    d = 0.36

    def freq(t):
        return (330.0 + 560.0 * (1.0 - min(t / 0.22, 1.0)) ** 2) * (1.0 + 0.02 * math.sin(
            synth.TWO_PI * 18.0 * t))
    tone = pulse(freq, d, 0.5)
    return lowpass(mul(tone, envelope(d, attack=0.004, decay=0.14, release=0.03)), 5000.0)

# -------------------------------------------------------------- set 3: drums


def kick():
    d = 0.45
    body = sine(lambda t: 48.0 + 110.0 * math.exp(-t / 0.035), d)
    body = mul(body, envelope(d, attack=0.002, decay=0.13, release=0.05))
    click = mul(lowpass(Noise(11).signal(d), 3000.0), envelope(d, attack=0.0005, decay=0.004))
    return [b + 0.35 * c for b, c in zip(body, click)]


def snare():
    d = 0.3
    noise = bandpass(highpass(Noise(22).signal(d), 900.0), 3500.0, 0.6)
    noise = mul(noise, envelope(d, attack=0.001, decay=0.065, release=0.04))
    tone = mul([a + 0.6 * b for a, b in zip(sine(190.0, d), sine(330.0, d))],
               envelope(d, attack=0.001, decay=0.04, release=0.04))
    return [2.2 * n + 0.5 * t for n, t in zip(noise, tone)]


def hihat():
    d = 0.22
    noise = highpass(highpass(Noise(33).signal(d), 7000.0), 7000.0)
    # A few inharmonic square partials give the metallic shimmer.
    metal = [0.0] * synth.samples(d)
    for f in (317.0, 445.0, 551.0, 621.0, 797.0, 1011.0):
        metal = [m + x for m, x in zip(metal, pulse(f * 4.0, d, 0.5))]
    metal = highpass(metal, 7000.0)
    mixed = [n + 0.08 * m for n, m in zip(noise, metal)]
    return mul(mixed, envelope(d, attack=0.001, decay=0.045, release=0.04))


def tom():
    d = 0.5
    body = sine(lambda t: 150.0 + 110.0 * math.exp(-t / 0.06), d)
    body = mul(body, envelope(d, attack=0.002, decay=0.17, release=0.06))
    hit = mul(bandpass(Noise(44).signal(d), 1200.0, 0.8), envelope(d, attack=0.001, decay=0.01))
    return [b + 0.5 * h for b, h in zip(body, hit)]

# ----------------------------------------------------------------- others


def brass(freq, duration, vibrato=0.0):
    """A bright, round tone: a few harmonics with a soft attack."""
    d = duration

    def f(t):
        return freq * (1.0 + vibrato * math.sin(synth.TWO_PI * 5.5 * t) * min(t / 0.15, 1.0))
    ph = synth.phases(f, d)
    amps = (1.0, 0.5, 0.3, 0.16, 0.08)
    tone = [sum(a * math.sin(synth.TWO_PI * (k + 1) * p) for k, a in enumerate(amps))
            for p in ph]
    return tone


def cheer():
    out = []
    steps = [("C5", 0.0), ("E5", 0.09), ("G5", 0.18)]
    for n, at in steps:
        t = brass(note(n), 0.24)
        mix_into(out, mul(t, envelope(0.24, attack=0.01, decay=0.1, release=0.04)), at=at)
    # The final chord, held with a little vibrato.
    final_at, final_d = 0.27, 0.88
    for n, level in (("C6", 1.0), ("G5", 0.55), ("E5", 0.45)):
        t = brass(note(n), final_d, vibrato=0.006)
        env = envelope(final_d, attack=0.015, hold=0.25, decay=0.3, release=0.2)
        mix_into(out, mul(t, env), at=final_at, level=level)
    # Sparkles on top.
    for n, at in (("E7", 0.3), ("G7", 0.42), ("C8", 0.54), ("G7", 0.66)):
        s = mul(sine(note(n), 0.2), envelope(0.2, attack=0.002, decay=0.05, release=0.03))
        mix_into(out, s, at=at, level=0.25)
    return lowpass(out, 7000.0)


def click():
    d = 0.05
    tone = mul(sine(2200.0, d), envelope(d, attack=0.0006, decay=0.006, release=0.01))
    tick = mul(highpass(Noise(55).signal(d), 2500.0), envelope(d, attack=0.0003, decay=0.002))
    return [t + 0.4 * k for t, k in zip(tone, tick)]

# ------------------------------------------------------------------ table


# Peak level of each clip in dBFS, chosen by ear and by RMS so the clips
# sound about equally loud; none is above manifest.PEAK_TARGET_DBFS.
LEVELS = {
    "set1_left.wav": -7.0, "set1_down.wav": -7.0, "set1_up.wav": -7.5, "set1_right.wav": -7.0,
    "set2_left.wav": -9.5, "set2_down.wav": -12.0, "set2_up.wav": -8.0, "set2_right.wav": -9.5,
    "set3_left.wav": -8.0, "set3_down.wav": -7.0, "set3_up.wav": -13.0, "set3_right.wav": -8.0,
    "cheer.wav": -8.0,
    "click.wav": -15.0,
}


def _finish(signal, level):
    # Fade the ends (no clicks), then set the peak, at most PEAK_TARGET_DBFS.
    level = min(level, manifest.PEAK_TARGET_DBFS)
    return synth.normalise(fade_edges(signal, 0.001, 0.006), level)


def _makers():
    table = {}
    chips = {"left": chip_left, "down": chip_down, "up": chip_up, "right": chip_right}
    drums = {"left": snare, "down": kick, "up": hihat, "right": tom}
    for d in manifest.DIRECTIONS:
        table["set1_%s.wav" % d] = (lambda d=d: marimba(note(MARIMBA_NOTES[d])))
        table["set2_%s.wav" % d] = chips[d]
        table["set3_%s.wav" % d] = drums[d]
    table["cheer.wav"] = cheer
    table["click.wav"] = click
    missing = (set(manifest.CLIPS) ^ set(table)) | (set(manifest.CLIPS) ^ set(LEVELS))
    assert not missing, "clip table and manifest differ: %s" % sorted(missing)
    return {name: (lambda make=make, name=name: _finish(make(), LEVELS[name]))
            for name, make in table.items()}


SOUND_MAKERS = _makers()

"""A small additive/subtractive synthesiser working on lists of floats.

A signal is a list of float samples in about -1..1 at RATE samples per
second. Everything is deterministic: noise comes from a fixed-seed
xorshift generator, not from the ``random`` module.
"""

import array
import math
import sys
import wave

RATE = 44100
TWO_PI = 2.0 * math.pi


def samples(duration):
    return int(round(duration * RATE))


def silence(duration):
    return [0.0] * samples(duration)

# ------------------------------------------------------------ envelopes


def envelope(duration, attack=0.005, decay=0.2, sustain=0.0, hold=0.0, release=0.02):
    """Attack-hold-decay envelope that ends in a release to exactly zero.

    Rises from 0 to 1 over ``attack`` seconds (a raised-cosine, so there is
    no corner), stays at 1 for ``hold`` seconds, then falls exponentially
    with time constant ``decay`` towards ``sustain``; the last ``release``
    seconds fade to 0 so the clip ends silently.
    """
    n = samples(duration)
    na = max(1, samples(attack))
    nh = samples(hold)
    nr = max(1, samples(release))
    out = []
    for i in range(n):
        t = i / RATE
        if i < na:
            v = 0.5 - 0.5 * math.cos(math.pi * i / na)
        elif i < na + nh:
            v = 1.0
        else:
            td = t - (na + nh) / RATE
            v = sustain + (1.0 - sustain) * math.exp(-td / decay)
        if i >= n - nr:
            v *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / nr)
        out.append(v)
    return out


def fade_edges(signal, fade_in=0.002, fade_out=0.01):
    """Raised-cosine fades at both ends, so the first and last samples are 0."""
    n = len(signal)
    ni = min(n, max(1, samples(fade_in)))
    no = min(n, max(1, samples(fade_out)))
    out = list(signal)
    for i in range(ni):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / ni)
    for i in range(no):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / no)
    return out

# ---------------------------------------------------------- oscillators


def _freq_at(freq, t):
    return freq(t) if callable(freq) else freq


def phases(freq, duration):
    """Running phase (in cycles) of an oscillator whose frequency may vary.

    ``freq`` is a number in Hz or a function of time in seconds.
    """
    n = samples(duration)
    out = []
    ph = 0.0
    for i in range(n):
        out.append(ph)
        ph += _freq_at(freq, i / RATE) / RATE
    return out


def sine(freq, duration, phase=0.0):
    return [math.sin(TWO_PI * (p + phase)) for p in phases(freq, duration)]


def _poly_blep(t, dt):
    """Band-limiting correction around a step of a naive waveform."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def pulse(freq, duration, duty=0.5):
    """Band-limited pulse wave (PolyBLEP); duty may be a number or a function of time."""
    n = samples(duration)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = _freq_at(freq, t)
        d = duty(t) if callable(duty) else duty
        dt = f / RATE
        v = 1.0 if ph < d else -1.0
        v += _poly_blep(ph, dt)
        v -= _poly_blep((ph - d) % 1.0, dt)
        # Remove the DC offset of an asymmetric pulse.
        out.append(v - (2.0 * d - 1.0))
        ph = (ph + dt) % 1.0
    return out


def partials(freq, duration, parts):
    """Sum of sine partials: parts = [(ratio, amplitude, decay_seconds), ...].

    Each partial decays exponentially on its own, which gives struck
    (mallet, bell) timbres: high partials die away first.
    """
    n = samples(duration)
    out = [0.0] * n
    for ratio, amp, decay in parts:
        f = freq * ratio
        if f >= RATE * 0.45:
            continue  # above the band we can represent cleanly
        w = TWO_PI * f / RATE
        k = math.exp(-1.0 / (decay * RATE))
        g = amp
        for i in range(n):
            out[i] += g * math.sin(w * i)
            g *= k
    return out


class Noise:
    """Deterministic white noise (xorshift32)."""

    def __init__(self, seed=0x2545F491):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0

    def signal(self, duration):
        return [self.next() for _ in range(samples(duration))]

# -------------------------------------------------------------- filters


def lowpass(signal, cutoff, q=0.7071):
    return _biquad(signal, "low", cutoff, q)


def highpass(signal, cutoff, q=0.7071):
    return _biquad(signal, "high", cutoff, q)


def bandpass(signal, centre, q=1.0):
    return _biquad(signal, "band", centre, q)


def _biquad(signal, kind, f0, q):
    """Second-order filter (RBJ audio EQ cookbook)."""
    w0 = TWO_PI * f0 / RATE
    cw, sw = math.cos(w0), math.sin(w0)
    alpha = sw / (2.0 * q)
    if kind == "low":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "high":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    else:  # band-pass, 0 dB peak gain
        b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for x in signal:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out

# ---------------------------------------------------------------- mixing


def mul(a, b):
    """Sample-by-sample product (e.g. a tone times an envelope)."""
    return [x * y for x, y in zip(a, b)]


def gain(signal, g):
    return [x * g for x in signal]


def mix_into(dest, signal, at=0.0, level=1.0):
    """Add ``signal`` into ``dest`` starting ``at`` seconds; extends dest if needed."""
    start = samples(at)
    end = start + len(signal)
    if end > len(dest):
        dest.extend([0.0] * (end - len(dest)))
    for i, x in enumerate(signal):
        dest[start + i] += x * level
    return dest


def echo(signal, delay, feedback, taps=3):
    """A few decaying repeats, within the original length."""
    out = list(signal)
    d = samples(delay)
    level = 1.0
    for k in range(1, taps + 1):
        level *= feedback
        for i in range(k * d, len(out)):
            out[i] += signal[i - k * d] * level
    return out


def peak(signal):
    return max(abs(x) for x in signal) if signal else 0.0


def normalise(signal, peak_dbfs):
    """Scale so the largest sample sits at ``peak_dbfs`` (e.g. -7.0)."""
    p = peak(signal)
    if p == 0.0:
        return list(signal)
    g = (10.0 ** (peak_dbfs / 20.0)) / p
    return [x * g for x in signal]

# ------------------------------------------------------------------- WAV


def to_pcm16(signal):
    data = array.array("h", (max(-32767, min(32767, int(round(x * 32767.0)))) for x in signal))
    if sys.byteorder == "big":
        data.byteswap()  # WAV is little-endian
    return data.tobytes()


def write_wav(path, signal):
    """Mono, 16-bit PCM, RATE Hz."""
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(to_pcm16(signal))

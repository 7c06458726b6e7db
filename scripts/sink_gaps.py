#!/usr/bin/env python3
"""Counts the gaps of digital silence in a recording of beatpad's sound.

A gap is a run of frames in which every channel is exactly 0, at least
--shortest milliseconds long, between the first and the last sound: while pads
keep sounding (a pad every 0.25 s in the first room, whose clips last longer),
such a run is the sound server running dry, heard as a crackle. Reads a WAV
file (the program's --record) or raw signed 16-bit little-endian audio, as
`parec -d SINK.monitor --format=s16le --rate=44100 --channels=2` writes it.
Also prints the clipped samples (at full scale) and the peak.

  scripts/sink_gaps.py FILE [--channels 2] [--rate 44100] [--shortest 1.0]
"""
import argparse
import array
import math
import wave


def read(path, channels, rate):
    if path.endswith(".wav"):
        with wave.open(path) as w:
            return w.readframes(w.getnframes()), w.getnchannels(), w.getframerate()
    with open(path, "rb") as f:
        return f.read(), channels, rate


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("file")
    parser.add_argument("--channels", type=int, default=2)
    parser.add_argument("--rate", type=int, default=44100)
    parser.add_argument("--shortest", type=float, default=1.0, help="milliseconds")
    args = parser.parse_args()
    data, channels, rate = read(args.file, args.channels, args.rate)
    samples = array.array("h")
    samples.frombytes(data[: len(data) // (2 * channels) * 2 * channels])
    frames = len(samples) // channels
    silent = [not any(samples[i * channels:(i + 1) * channels]) for i in range(frames)]
    first = next((i for i in range(frames) if not silent[i]), None)
    last = next((i for i in range(frames - 1, -1, -1) if not silent[i]), None)
    gaps = []
    if first is not None:
        run = 0
        for i in range(first, last + 1):
            if silent[i]:
                run += 1
                continue
            if run * 1000 >= args.shortest * rate:
                gaps.append(run * 1000 / rate)
            run = 0
    clipped = sum(1 for v in samples if v >= 32767 or v <= -32768)
    peak = max((abs(v) for v in samples), default=0)
    span = (last - first) / rate if first is not None else 0.0
    line = f"{args.file}: {span:.1f} s of sound, {len(gaps)} gaps of at least {args.shortest} ms"
    if gaps:
        line += f" ({min(gaps):.1f}-{max(gaps):.1f} ms)"
    line += f", {clipped} clipped samples, peak {20 * math.log10(max(peak, 1) / 32768):.2f} dBFS"
    print(line)


if __name__ == "__main__":
    main()

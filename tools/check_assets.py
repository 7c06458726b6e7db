#!/usr/bin/env python3
"""Check the generated assets (standard library only).

For every file in tools/assetgen/manifest.py:
  sprites -- the PNG decodes (signature, CRCs, image data) and has the
             expected width and height; block.png is opaque pure white;
  clips   -- the WAV is mono 16-bit PCM at 44100 Hz, its duration is within
             the clip's limits, its peak is at or below -6 dBFS
             (|sample| <= 16422), and it starts and ends near silence.
Also reports files in the folders that the manifest does not list.
Exits with status 1 if anything is wrong.
"""

import argparse
import array
import math
import os
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import manifest, png  # noqa: E402

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EDGE_LIMIT = 200  # largest |sample| allowed in the first and last sample


def check_sprite(path, expected):
    problems = []
    try:
        w, h, rgba = png.read_png(path)
    except (OSError, png.PngError) as e:
        return ["cannot decode: %s" % e], None
    if (w, h) != expected:
        problems.append("size %dx%d, expected %dx%d" % (w, h, expected[0], expected[1]))
    if os.path.basename(path) == "block.png" and set(rgba) != {255}:
        problems.append("block must be opaque pure white everywhere")
    return problems, "%dx%d" % (w, h)


def check_clip(path, limits):
    problems = []
    try:
        with wave.open(path, "rb") as f:
            channels, width, rate, frames = (f.getnchannels(), f.getsampwidth(),
                                             f.getframerate(), f.getnframes())
            if f.getcomptype() != "NONE":
                problems.append("compressed WAV")
            data = f.readframes(frames)
    except (OSError, EOFError, wave.Error) as e:
        return ["cannot read: %s" % e], None
    if channels != 1:
        problems.append("%d channels, expected mono" % channels)
    if width != 2:
        problems.append("%d-bit samples, expected 16-bit" % (8 * width))
    if rate != 44100:
        problems.append("%d Hz, expected 44100 Hz" % rate)
    if problems:
        return problems, None
    pcm = array.array("h")
    pcm.frombytes(data)
    if sys.byteorder == "big":
        pcm.byteswap()
    if not pcm:
        return ["no samples"], None
    duration = len(pcm) / float(rate)
    lo, hi = limits
    if not lo <= duration <= hi:
        problems.append("duration %.3f s outside %.2f..%.2f s" % (duration, lo, hi))
    peak = max(abs(min(pcm)), abs(max(pcm)))
    if peak > manifest.PEAK_LIMIT:
        problems.append("peak %d above the -6 dBFS limit %d" % (peak, manifest.PEAK_LIMIT))
    if abs(pcm[0]) > EDGE_LIMIT or abs(pcm[-1]) > EDGE_LIMIT:
        problems.append("does not start and end near silence (first %d, last %d)"
                        % (pcm[0], pcm[-1]))
    dbfs = 20.0 * math.log10(peak / 32768.0) if peak else float("-inf")
    return problems, "%.3f s, peak %d (%.1f dBFS)" % (duration, peak, dbfs)


def main(argv=None):
    p = argparse.ArgumentParser(description="Check beatpad's generated sprites and clips.")
    p.add_argument("--assets", metavar="DIR", default=os.path.join(REPO_ROOT, "assets"),
                   help="assets folder to check (default: the repository's assets/)")
    p.add_argument("-v", "--verbose", action="store_true", help="print every file's details")
    args = p.parse_args(argv)

    failures = 0
    groups = [(manifest.SPRITE_DIR, manifest.SPRITES, check_sprite),
              (manifest.CLIP_DIR, manifest.CLIPS, check_clip)]
    for folder, table, check in groups:
        base = os.path.join(args.assets, folder)
        for name in sorted(table):
            path = os.path.join(base, name)
            if not os.path.isfile(path):
                problems, info = ["missing"], None
            else:
                problems, info = check(path, table[name])
            for prob in problems:
                print("FAIL %s/%s: %s" % (folder, name, prob))
            failures += bool(problems)
            if args.verbose and not problems:
                print("ok   %s/%s: %s" % (folder, name, info))
        if os.path.isdir(base):
            for extra in sorted(set(os.listdir(base)) - set(table)):
                print("note %s/%s: not listed in the manifest" % (folder, extra))
    total = len(manifest.SPRITES) + len(manifest.CLIPS)
    if failures:
        print("check_assets: %d of %d files failed" % (failures, total))
        return 1
    print("check_assets: all %d files ok" % total)
    return 0


if __name__ == "__main__":
    sys.exit(main())

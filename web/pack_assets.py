#!/usr/bin/env python3
"""Writes the assets folder as the page packs it: the same files, with each
clip (clips/*.wav) as Ogg Vorbis beside its name (clips/*.ogg), a tenth of
the size, which the app loads where there is one, and each sprite
(sprites/*.png) in a palette of at most 256 colours with their transparency,
a little over half the size, where that keeps it close to the original.

Usage: pack_assets.py ASSETS OUT   (OUT is emptied first)
Needs oggenc and pngquant (Debian: vorbis-tools, pngquant).
"""

import os
import shutil
import subprocess
import sys

# Quality 4 (about 64 kbit/s for these mono clips) sounds like the WAV
# files; a fixed stream serial number keeps the output the same every run.
OGGENC = ["oggenc", "--quiet", "--quality", "4", "--serial", "1"]
# A sprite whose palette would fall below quality 90 (of pngquant's 100) is
# kept as it is; pngquant then exits with this status.
PNGQUANT = ["pngquant", "--quality", "90-100", "--speed", "1", "--strip", "--force"]
QUALITY_NOT_REACHED = 99


def bit_depth(path):
    with open(path, "rb") as png:
        header = png.read(25)
    # The signature (8 bytes), the IHDR chunk's length and type (8), its
    # width and height (8), then the bit depth.
    return header[24]


def quantize_sprites(folder):
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".png"):
            continue
        path = os.path.join(folder, name)
        original = path + ".original"
        shutil.copyfile(path, original)
        done = subprocess.run(PNGQUANT + ["--output", path, path])
        if done.returncode not in (0, QUALITY_NOT_REACHED):
            raise subprocess.CalledProcessError(done.returncode, done.args)
        # A palette of two colours or fewer comes out at under 8 bits a
        # pixel, which the page's renderer draws as nothing (the one-colour
        # block was invisible): such a sprite stays as it was.
        if bit_depth(path) < 8:
            shutil.copyfile(original, path)
        os.remove(original)


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    assets, out = argv
    if os.path.isdir(out):
        shutil.rmtree(out)
    shutil.copytree(assets, out, ignore=shutil.ignore_patterns("*.wav"))
    clips = os.path.join(assets, "clips")
    for name in sorted(os.listdir(clips)):
        if name.endswith(".wav"):
            ogg = os.path.join(out, "clips", name[:-4] + ".ogg")
            subprocess.run(OGGENC + ["-o", ogg, os.path.join(clips, name)], check=True)
    quantize_sprites(os.path.join(out, "sprites"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

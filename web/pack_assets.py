#!/usr/bin/env python3
"""Writes the assets folder as the page packs it: the same files, with each
clip (clips/*.wav) as Ogg Vorbis beside its name (clips/*.ogg), a tenth of
the size; the app loads a clip's .ogg where there is one.

Usage: pack_assets.py ASSETS OUT   (OUT is emptied first)
Needs oggenc (Debian: vorbis-tools).
"""

import os
import shutil
import subprocess
import sys

# Quality 4 (about 64 kbit/s for these mono clips) sounds like the WAV
# files; a fixed stream serial number keeps the output the same every run.
OGGENC = ["oggenc", "--quiet", "--quality", "4", "--serial", "1"]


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
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

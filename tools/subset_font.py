#!/usr/bin/python3
"""Cuts the app's font down to the characters it can show.

The app draws only the texts of its scenes (assets/scenes/**/*.json, the parts
they instance included) and of its code, which are plain ASCII; the whole font
is 760 KB, which a page's first visit would download for a few dozen glyphs.
This keeps printable ASCII and every other character a scene's "text" holds,
so rerun it when a scene's text gains a character outside ASCII
(tests/platform/sdl/shipped_font_test.cpp fails until then). The output is
the same at every run.

Usage: tools/subset_font.py [--font FILE] [--out FILE]
Needs fontTools (Debian: python3-fonttools); only this tool does.
"""

import argparse
import glob
import json
import os
import sys

from fontTools import subset

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FULL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def scene_texts(value):
    if isinstance(value, dict):
        for key, item in value.items():
            if key == "text" and isinstance(item, str):
                yield item
            else:
                yield from scene_texts(item)
    elif isinstance(value, list):
        for item in value:
            yield from scene_texts(item)


def characters():
    wanted = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "scenes", "**", "*.json"),
                                 recursive=True)):
        with open(path, encoding="utf-8") as f:
            for text in scene_texts(json.load(f)):
                wanted.update(text)
    return sorted(wanted - {"\n", "\t"})


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--font", default=FULL_FONT, help="the whole font (fonts-dejavu-core's)")
    p.add_argument("--out", default=os.path.join(ROOT, "assets", "fonts", "DejaVuSans.ttf"))
    args = p.parse_args(argv)
    options = subset.Options()
    # Kerning and the shapes' hints stay, so the cut glyphs draw as before.
    options.layout_features = ["kern"]
    options.hinting = True
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(args.font, options)
    cutter = subset.Subsetter(options)
    chars = characters()
    cutter.populate(unicodes=[ord(c) for c in chars])
    cutter.subset(font)
    subset.save_font(font, args.out, options)
    print("%s: %d characters, %d bytes" % (os.path.relpath(args.out), len(chars),
                                           os.path.getsize(args.out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

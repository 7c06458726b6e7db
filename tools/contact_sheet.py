#!/usr/bin/env python3
"""Lay every generated sprite out on one PNG for a visual check.

Each sprite is composited over a grey checkerboard (so white and
translucent parts show); big sprites are shrunk by an integer factor.
Not part of the build: the sheet is for looking at, not for committing.
"""

import argparse
import fnmatch
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import manifest, png  # noqa: E402

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAP = 12


def shrink(w, h, rgba, f):
    """Box-filter an RGBA image by an integer factor (alpha-weighted)."""
    if f == 1:
        return w, h, rgba
    nw, nh = w // f, h // f
    out = bytearray(nw * nh * 4)
    for y in range(nh):
        for x in range(nw):
            acc = [0, 0, 0, 0]
            for yy in range(y * f, y * f + f):
                for xx in range(x * f, x * f + f):
                    k = (yy * w + xx) * 4
                    a = rgba[k + 3]
                    acc[0] += rgba[k] * a
                    acc[1] += rgba[k + 1] * a
                    acc[2] += rgba[k + 2] * a
                    acc[3] += a
            k = (y * nw + x) * 4
            if acc[3]:
                out[k:k + 3] = bytes(min(255, acc[i] // acc[3]) for i in range(3))
            out[k + 3] = acc[3] // (f * f)
    return nw, nh, bytes(out)


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--assets", default=os.path.join(REPO_ROOT, "assets"),
                   help="assets folder to read (default: the repository's assets/)")
    p.add_argument("--out", default="/tmp/sheet.png", help="sheet to write (default %(default)s)")
    p.add_argument("--width", type=int, default=1500, help="sheet width in pixels")
    p.add_argument("--max-height", type=int, default=270, help="shrink sprites taller than this")
    p.add_argument("--only", metavar="GLOB", action="append", default=[],
                   help="show only sprites whose name matches GLOB (repeatable)")
    args = p.parse_args(argv)

    tiles = []
    for name in manifest.SPRITES:
        if args.only and not any(fnmatch.fnmatch(name, pat) for pat in args.only):
            continue
        w, h, rgba = png.read_png(os.path.join(args.assets, manifest.SPRITE_DIR, name))
        f = 1
        while h // f > args.max_height:
            f += 1
        tiles.append(shrink(w, h, rgba, f))

    # Shelf packing in manifest order.
    x = y = GAP
    shelf = 0
    places = []
    for w, h, _ in tiles:
        if x + w + GAP > args.width:
            x, y, shelf = GAP, y + shelf + GAP, 0
        places.append((x, y))
        x += w + GAP
        shelf = max(shelf, h)
    sw, sh = args.width, y + shelf + GAP

    sheet = bytearray(sw * sh * 4)
    for yy in range(sh):
        for xx in range(sw):
            v = 150 if ((xx // 10) + (yy // 10)) % 2 else 110
            k = (yy * sw + xx) * 4
            sheet[k:k + 4] = bytes((v, v, v + 10, 255))
    for (w, h, rgba), (ox, oy) in zip(tiles, places):
        for yy in range(h):
            for xx in range(w):
                s = (yy * w + xx) * 4
                a = rgba[s + 3]
                if not a:
                    continue
                d = ((oy + yy) * sw + ox + xx) * 4
                for i in range(3):
                    sheet[d + i] = (rgba[s + i] * a + sheet[d + i] * (255 - a)) // 255
    png.write_png(args.out, sw, sh, bytes(sheet))
    print("wrote %s (%d x %d, %d sprites)" % (args.out, sw, sh, len(tiles)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

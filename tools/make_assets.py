#!/usr/bin/env python3
"""Generate beatpad's sprites and sound clips (standard library only).

Writes every file listed in tools/assetgen/manifest.py, and the web app's icons:
    <out>/sprites/*.png   RGBA, straight alpha, 100 px per world unit
    <out>/clips/*.wav     mono 16-bit PCM, 44100 Hz, peak below -6 dBFS
    <icons>/icon-*.png    the web app's icons (tools/assetgen/web_icons.py)

The output is deterministic: the same bytes on every run. By default <out>
is the repository's assets/ folder, so the committed files are regenerated
in place.
"""

import argparse
import fnmatch
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import manifest, png, synth  # noqa: E402
from assetgen.sounds import SOUND_MAKERS  # noqa: E402
from assetgen.sprites import SPRITE_DRAWERS  # noqa: E402
from assetgen.web_icons import WEB_ICONS  # noqa: E402

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ICON_DIR = "icons"


def parse_args(argv):
    p = argparse.ArgumentParser(
        description="Generate beatpad's sprites (PNG) and sound clips (WAV).",
        epilog="Files go to OUT/%s/ and OUT/%s/." % (manifest.SPRITE_DIR, manifest.CLIP_DIR))
    p.add_argument("--out", metavar="DIR", default=os.path.join(REPO_ROOT, "assets"),
                   help="assets folder to write into (default: the repository's assets/)")
    p.add_argument("--icons", metavar="DIR", default=os.path.join(REPO_ROOT, "web", "icons"),
                   help="folder to write the web app's icons into (default: web/icons/)")
    p.add_argument("--only", metavar="GLOB", action="append", default=[],
                   help="generate only files whose name matches GLOB (repeatable), "
                        "e.g. --only 'char_*' --only '*.wav'")
    p.add_argument("--list", action="store_true", help="list the files and exit")
    p.add_argument("-q", "--quiet", action="store_true", help="print nothing but errors")
    return p.parse_args(argv)


def selected(name, patterns):
    return not patterns or any(fnmatch.fnmatch(name, pat) for pat in patterns)


def main(argv=None):
    args = parse_args(argv if argv is not None else sys.argv[1:])
    jobs = [(manifest.SPRITE_DIR, n) for n in sorted(SPRITE_DRAWERS)]
    jobs += [(manifest.CLIP_DIR, n) for n in sorted(SOUND_MAKERS)]
    jobs += [(ICON_DIR, n) for n in sorted(WEB_ICONS)]
    jobs = [(d, n) for d, n in jobs if selected(n, args.only)]
    if args.list:
        for d, n in jobs:
            print("%s/%s" % (d, n))
        return 0
    if not jobs:
        print("make_assets: nothing matches %s" % args.only, file=sys.stderr)
        return 1
    for d in (manifest.SPRITE_DIR, manifest.CLIP_DIR):
        os.makedirs(os.path.join(args.out, d), exist_ok=True)
    os.makedirs(args.icons, exist_ok=True)
    for d, name in jobs:
        start = time.monotonic()
        path = os.path.join(args.icons if d == ICON_DIR else os.path.join(args.out, d), name)
        if d == ICON_DIR:
            canvas = WEB_ICONS[name]()
            png.write_png(path, canvas.width, canvas.height, canvas.to_rgba_bytes())
        elif d == manifest.SPRITE_DIR:
            canvas = SPRITE_DRAWERS[name]()
            expected = manifest.SPRITES[name]
            assert (canvas.width, canvas.height) == expected, name
            png.write_png(path, canvas.width, canvas.height, canvas.to_rgba_bytes())
        else:
            synth.write_wav(path, SOUND_MAKERS[name]())
        if not args.quiet:
            print("wrote %s (%.1f s)" % (os.path.relpath(path), time.monotonic() - start))
    return 0


if __name__ == "__main__":
    sys.exit(main())

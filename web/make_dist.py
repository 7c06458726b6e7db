#!/usr/bin/env python3
"""Puts the web build's files together in one folder a static server can serve.

Copies the pages (web/page, web/studio), the icons (web/icons) and the program
(beatpad.js, beatpad.wasm, beatpad.data), writes the service worker with the
list of files it keeps and a version that changes with any of them, writes
beside each file that compresses a gzip (NAME.gz) and a brotli (NAME.br) copy
for servers that send those as they are (web/serve.py does), and prints each
file's size as a server sends it: as it is, gzip and brotli compressed (a
PNG file is sent as it is).
"""

import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM_FILES = ("beatpad.js", "beatpad.wasm", "beatpad.data")
COMPRESSED = (".gz", ".br")
# Already compressed inside.
STORED_AS_IS = (".png",)


def parse_args(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--program", required=True, help="folder holding the linked beatpad.*")
    p.add_argument("--out", required=True, help="folder to write (emptied first)")
    return p.parse_args(argv)


def copy_files(program, out):
    if os.path.isdir(out):
        shutil.rmtree(out)
    shutil.copytree(os.path.join(HERE, "page"), out)
    shutil.copytree(os.path.join(HERE, "icons"), os.path.join(out, "icons"))
    for name in PROGRAM_FILES:
        shutil.copy2(os.path.join(program, name), os.path.join(out, name))
    # The studio's page runs the same program.
    for name in os.listdir(os.path.join(HERE, "studio")):
        shutil.copy2(os.path.join(HERE, "studio", name), os.path.join(out, name))


def is_studio_file(name):
    return name.startswith("studio")


def served_files(out):
    names = []
    for folder, _, files in os.walk(out):
        for name in files:
            names.append(os.path.relpath(os.path.join(folder, name), out))
    return sorted(n for n in names
                  if n != "service-worker.js" and not n.endswith(COMPRESSED))


def write_service_worker(out, names):
    digest = hashlib.sha256()
    for name in names:
        digest.update(name.encode())
        with open(os.path.join(out, name), "rb") as f:
            digest.update(f.read())
    path = os.path.join(out, "service-worker.js")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    # The page itself is asked for as the folder ("./") as well as by name.
    # The studio's files are kept once the studio is visited, so the app's
    # first visit downloads none of them.
    cached = ["./"] + [n for n in names if not is_studio_file(n)]
    text = text.replace("@VERSION@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(cached))
    text = text.replace("@STUDIO_FILES@", json.dumps([n for n in names if is_studio_file(n)]))
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def brotli(data):
    try:
        done = subprocess.run(["brotli", "-c", "-q", "11"], input=data, capture_output=True,
                              check=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    return done.stdout


def write_compressed(out):
    """Writes NAME.gz and NAME.br beside each file; returns each file's sizes."""
    rows = []
    for name in served_files(out) + ["service-worker.js"]:
        path = os.path.join(out, name)
        with open(path, "rb") as f:
            data = f.read()
        if name.endswith(STORED_AS_IS):
            rows.append((name, len(data), len(data), len(data)))
            continue
        gz = gzip.compress(data, 9, mtime=0)
        br = brotli(data)
        with open(path + ".gz", "wb") as f:
            f.write(gz)
        if br is not None:
            with open(path + ".br", "wb") as f:
                f.write(br)
        rows.append((name, len(data), len(gz), None if br is None else len(br)))
    return rows


def print_sizes(rows):
    def total(name, chosen):
        return (name, sum(r[1] for r in chosen), sum(r[2] for r in chosen),
                None if any(r[3] is None for r in chosen) else sum(r[3] for r in chosen))

    # What a first visit of the app downloads: all but the studio's files;
    # a visit of the studio after it adds the studio's.
    app = [r for r in rows if not is_studio_file(r[0])]
    studio = [r for r in rows if is_studio_file(r[0])]
    print("%-28s %10s %10s %10s" % ("file", "bytes", "gzip -9", "brotli 11"))
    for name, raw, gz, br in rows + [total("total", rows), total("the app's first visit", app),
                                     total("the studio beyond the app", studio)]:
        print("%-28s %10d %10d %10s" % (name, raw, gz, "-" if br is None else br))


def main(argv=None):
    args = parse_args(argv if argv is not None else sys.argv[1:])
    copy_files(args.program, args.out)
    write_service_worker(args.out, served_files(args.out))
    print_sizes(write_compressed(args.out))
    print("web: the page is in %s" % os.path.relpath(args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 for trying the web build in a browser.

Usage: serve.py FOLDER PORT. Prints the address, then serves until interrupted;
with PORT 0 the system picks the port, which the address names.

A file with a precompressed copy beside it (NAME.br, NAME.gz, as
web/make_dist.py writes them) is sent as that copy, with its Content-Encoding,
to a browser that accepts it; the type stays the file's own.
"""

import argparse
import functools
import http.server
import os
import sys

# The encodings in the order they are preferred, with the copy's suffix.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    accepted = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        if params.replace(" ", "") in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
            continue
        accepted.add(name.strip().lower())
    return accepted


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        for encoding, suffix in ENCODINGS:
            copy = path + suffix
            if encoding in accepted and os.path.isfile(copy) and os.path.isfile(path):
                return self.send_copy(copy, encoding, self.guess_type(path))
        return super().send_head()

    def send_copy(self, copy, encoding, content_type):
        f = open(copy, "rb")
        try:
            size = os.fstat(f.fileno()).st_size
            self.send_response(200)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Encoding", encoding)
            self.send_header("Content-Length", str(size))
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return f
        except Exception:
            f.close()
            raise

    def end_headers(self):
        # Every visit asks again, so a new build is seen at once; the
        # service worker keeps the offline copy.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(
        description="Serves FOLDER on 127.0.0.1, sending precompressed copies where accepted.")
    parser.add_argument("folder", help="the folder to serve (build/web/dist)")
    parser.add_argument("port", type=int, help="the port; 0 lets the system choose")
    arguments = parser.parse_args()
    folder, port = arguments.folder, arguments.port
    if not os.path.isdir(folder):
        parser.error("no folder %s" % folder)
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print("web: serving %s on http://127.0.0.1:%d/" % (folder, server.server_address[1]),
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

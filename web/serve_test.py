#!/usr/bin/env python3
"""Tests of serve.py: which copy of a file it sends for which Accept-Encoding."""

import functools
import http.client
import http.server
import pathlib
import tempfile
import threading
import unittest

import serve

PLAIN = b"const beatpad = 1;\n" * 40


class ServeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = pathlib.Path(folder.name)
        for name in ("beatpad.js", "index.html"):
            (root / name).write_bytes(PLAIN)
            # The copies' bytes are told apart, not decoded.
            (root / (name + ".gz")).write_bytes(b"gzip of " + name.encode())
            (root / (name + ".br")).write_bytes(b"brotli of " + name.encode())
        (root / "page.css").write_bytes(PLAIN)
        # A copy left without its file is not served in its place.
        (root / "gone.js.gz").write_bytes(b"gzip of gone.js")
        handler = functools.partial(serve.Handler, directory=folder.name)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)

    def get(self, path, accept):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1])
        self.addCleanup(connection.close)
        connection.request("GET", path, headers={} if accept is None else {"Accept-Encoding": accept})
        response = connection.getresponse()
        return response.status, response.getheader("Content-Encoding"), \
            response.getheader("Content-Type"), response.read()

    def test_the_best_accepted_copy_is_sent_with_the_files_own_type(self):
        brotli = b"brotli of beatpad.js"
        gzipped = b"gzip of beatpad.js"
        cases = [
            ("gzip, deflate, br", "br", brotli),
            ("BR;q=1.0", "br", brotli),
            ("gzip", "gzip", gzipped),
            ("br;q=0, gzip", "gzip", gzipped),
            ("br; q=0.0, gzip;q=0", None, PLAIN),
            ("identity", None, PLAIN),
            (None, None, PLAIN),
        ]
        for accept, encoding, body in cases:
            with self.subTest(accept=accept):
                self.assertEqual(self.get("/beatpad.js", accept),
                                 (200, encoding, "text/javascript", body))

    def test_the_folder_is_sent_as_its_page_and_files_without_copies_as_they_are(self):
        self.assertEqual(self.get("/", "br"),
                         (200, "br", "text/html", b"brotli of index.html"))
        self.assertEqual(self.get("/page.css", "br, gzip"), (200, None, "text/css", PLAIN))
        self.assertEqual(self.get("/gone.js", "gzip")[0], 404)


if __name__ == "__main__":
    unittest.main()

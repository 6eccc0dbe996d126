#!/usr/bin/env python3
"""scripts/serve-web against a small page folder: compressed copies by Accept-Encoding, cache headers."""

import gzip
import http.client
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

SERVE_WEB = pathlib.Path(__file__).resolve().parent.parent.parent / "scripts" / "serve-web"
PROGRAM = b"var program = 1;\n" * 200
WASM = b"\0asm" + b"\1" * 4000


class ServeWebTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        page = pathlib.Path(cls.folder.name)
        (page / "index.html").write_bytes(b"<!doctype html>page")
        (page / "creator-life.0123456789abcdef.js").write_bytes(PROGRAM)
        (page / "creator-life.0123456789abcdef.js.br").write_bytes(b"brotli copy")
        (page / "creator-life.0123456789abcdef.js.gz").write_bytes(gzip.compress(PROGRAM))
        (page / "creator-life.fedcba9876543210.wasm").write_bytes(WASM)
        (page / "creator-life.fedcba9876543210.wasm.gz").write_bytes(gzip.compress(WASM))
        cls.server = subprocess.Popen([sys.executable, str(SERVE_WEB), str(page), "--port", "0"],
                                      stdout=subprocess.PIPE, text=True)
        address = cls.server.stdout.readline()
        cls.port = int(re.search(r":(\d+)/", address).group(1))

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.server.stdout.close()
        cls.folder.cleanup()

    def get(self, path, accept=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        connection.request("GET", path, headers={"Accept-Encoding": accept} if accept is not None else {})
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_the_best_accepted_copy_is_sent_with_the_files_own_type(self):
        js = "/creator-life.0123456789abcdef.js"
        wasm = "/creator-life.fedcba9876543210.wasm"
        cases = [
            (js, "gzip, deflate, br", "br", b"brotli copy"),
            (js, "gzip", "gzip", gzip.compress(PROGRAM)),
            (js, "br;q=0, gzip", "gzip", gzip.compress(PROGRAM)),
            (js, None, None, PROGRAM),
            (js, "identity", None, PROGRAM),
            (wasm, "br, gzip", "gzip", gzip.compress(WASM)),  # no .br copy: the next one accepted
            ("/index.html", "br, gzip", None, b"<!doctype html>page"),  # no copies at all
        ]
        for path, accept, encoding, body in cases:
            with self.subTest(path=path, accept=accept):
                response, received = self.get(path, accept)
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Encoding"), encoding)
                self.assertEqual(received, body)
                self.assertEqual(response.getheader("Content-Length"), str(len(body)))
                self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
                expected_type = "application/wasm" if path.endswith(".wasm") else (
                    "text/html" if path.endswith(".html") else "text/javascript")
                self.assertEqual(response.getheader("Content-Type"), expected_type)

    def test_hashed_files_are_kept_a_year_and_the_page_is_revalidated(self):
        cases = [
            ("/creator-life.0123456789abcdef.js", "br", 200, "public, max-age=31536000, immutable"),
            ("/creator-life.fedcba9876543210.wasm", None, 200, "public, max-age=31536000, immutable"),
            ("/index.html", "br", 200, "no-cache"),
            ("/creator-life.00000000000000aa.data", "br", 404, "no-cache"),  # a missing file may appear
        ]
        for path, accept, status, cache in cases:
            with self.subTest(path=path):
                response, _ = self.get(path, accept)
                self.assertEqual(response.status, status)
                self.assertEqual(response.getheader("Cache-Control"), cache)


if __name__ == "__main__":
    unittest.main()

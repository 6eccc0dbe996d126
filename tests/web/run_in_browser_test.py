#!/usr/bin/env python3
"""Checks the browser runner's address building, name checking and report server without a browser."""

import contextlib
import io
import os
import sys
import tempfile
import unittest
import urllib.error
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import run_in_browser  # noqa: E402


class PlainFileNameTest(unittest.TestCase):
    def test_only_names_that_stay_in_their_folder_pass(self):
        cases = {
            "first.script": True,
            "shot-01_b.png": True,
            ".hidden": True,
            "": False,
            ".": False,
            "..": False,
            "../x": False,
            "a/b": False,
            "a\\b": False,
            "/etc/passwd": False,
            "a b": False,
            "a%2Fb": False,
            "caf\u00e9": False,
            "x\n": False,
        }
        for name, expected in cases.items():
            with self.subTest(name=name):
                self.assertEqual(run_in_browser.is_plain_file_name(name), expected)


class PageUrlTest(unittest.TestCase):
    def test_every_argument_comes_back_as_one_arg_in_order(self):
        args = ["--seed", "7", "a b&c=d+e", "@first.script", "100%", "caf\u00e9", "", "#x?"]
        url = urllib.parse.urlsplit(run_in_browser.page_url(args, host="127.0.0.1", port=1234))
        self.assertEqual((url.netloc, url.path, url.fragment), ("127.0.0.1:1234", "/index.html", ""))
        query = urllib.parse.parse_qsl(url.query, keep_blank_values=True)
        self.assertEqual(query[0], ("report", "1"))
        self.assertEqual([value for key, value in query[1:]], args)
        self.assertTrue(all(key == "arg" for key, value in query[1:]))

    def test_plus_is_not_left_to_mean_a_space(self):
        # The page reads the query with URLSearchParams, which turns a bare "+" into a space.
        self.assertNotIn("+", run_in_browser.page_url(["a+b c"]).split("?", 1)[1])


class ParseTest(unittest.TestCase):
    def test_size(self):
        self.assertEqual(run_in_browser.parse_size("1280x720"), (1280, 720))
        for text in ["1280", "0x720", "1280x0", "-1x5", "12x34x5", "axb", ""]:
            with self.subTest(text=text), self.assertRaises(Exception):
                run_in_browser.parse_size(text)

    def test_exit_status(self):
        cases = {"0": 0, "3\n": 3, "134": 134, "255": 255, "256": 1, "-1": 1, "": 1, "ok": 1}
        for text, expected in cases.items():
            with self.subTest(text=text):
                self.assertEqual(run_in_browser.parse_exit_status(text), expected)


class ReportServerTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.page = os.path.join(folder.name, "page")
        self.out = os.path.join(folder.name, "out")
        os.makedirs(self.page)
        os.makedirs(self.out)
        with open(os.path.join(self.page, "index.html"), "w") as file:
            file.write("page")
        extra = os.path.join(folder.name, "elsewhere", "first.script")
        os.makedirs(os.path.dirname(extra))
        with open(extra, "w") as file:
            file.write("script")
        self.run = run_in_browser.Run(self.out, 0.0)
        self.server = run_in_browser.start_server(self.run, self.page, {"first.script": extra})
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)
        self.base = f"http://127.0.0.1:{self.server.server_address[1]}"

    def request(self, path, body=None):
        try:
            with urllib.request.urlopen(self.base + path, data=body) as response:
                return response.status, response.read()
        except urllib.error.HTTPError as error:
            return error.code, b""

    def test_serves_the_page_and_extra_files_by_base_name(self):
        self.assertEqual(self.request("/index.html"), (200, b"page"))
        self.assertEqual(self.request("/first.script?x=1"), (200, b"script"))
        self.assertEqual(self.request("/elsewhere/first.script")[0], 404)

    def test_uploads_land_in_out_and_only_under_plain_names(self):
        self.assertEqual(self.request("/file?name=shot.png", b"\x89PNG\x00")[0], 204)
        with open(os.path.join(self.out, "shot.png"), "rb") as file:
            self.assertEqual(file.read(), b"\x89PNG\x00")
        for query in ["name=..%2Fescape", "name=%2Ftmp%2Fescape", "name=..", "", "name=a&name=b"]:
            with self.subTest(query=query):
                self.assertEqual(self.request("/file?" + query, b"x")[0], 400)
        self.assertEqual(os.listdir(self.out), ["shot.png"])
        self.assertFalse(os.path.exists(os.path.join(os.path.dirname(self.out), "escape")))

    def test_log_lines_print_in_order_and_exit_ends_the_wait(self):
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            self.request("/log", b"out: one\nerr: two\n")
            self.request("/log", b"out: first frame\nout: three\n")
        lines = printed.getvalue().splitlines()
        self.assertEqual(lines[:3], ["out: one", "err: two", "out: first frame"])
        self.assertRegex(lines[3], r"^page: first frame after \d+ ms$")
        self.assertEqual(lines[4:], ["out: three"])
        self.assertFalse(self.run.ended.is_set())
        self.assertEqual(self.request("/exit", b"3")[0], 204)
        self.assertTrue(self.run.ended.is_set())
        self.assertEqual(self.run.exit_status, 3)


if __name__ == "__main__":
    unittest.main()

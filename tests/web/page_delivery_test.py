#!/usr/bin/env python3
"""The built page in headless Chromium: a second visit comes from the browser's cache, a reload
without a network plays, a new build takes only its changed file and drops the old cache, and a
broken download or unusable storage is said with a Reload button.

Usage: page_delivery_test.py PAGE_DIR   (the web preset's build/web/src/page, beside the linked
program that make_page.py made it from)
"""
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
PAGE = None
SCRIPT = HERE / "delivery.script"
HASHED = (".js", ".wasm", ".data")
HASHED_NAME = re.compile(r"\.[0-9a-f]{16}\.(js|wasm|data)$")
CACHES = "caches.keys()"
# What the page shows: the failure text, the notice over the game, and the Reload buttons in view.
SHOWN = ("({message: document.getElementById('message').textContent,"
         " notice: document.getElementById('notice').classList.contains('hidden') ? '' :"
         " document.getElementById('notice-text').textContent,"
         " reload: Array.from(document.querySelectorAll('button.reload'))"
         "   .filter(function (b) { return b.getClientRects().length > 0; })"
         "   .map(function (b) { return b.textContent; })})")


def browse(page, out, profile, *options):
    """One page load running the delivery script; returns (status, log lines, paths asked for)."""
    requests = out / "requests.txt"
    command = [sys.executable, str(HERE / "run_in_browser.py"), "--page", str(page), "--out", str(out),
               "--profile", str(profile), "--file", str(SCRIPT), "--timeout", "120", "--size", "390x844",
               "--requests", str(requests), *options, "--", "--virtual-time", "--script", "@" + SCRIPT.name]
    run = subprocess.run(command, capture_output=True, text=True, timeout=180)
    asked = requests.read_text().split() if requests.exists() else []
    return run.returncode, (run.stdout + run.stderr).splitlines(), asked


def hashed_file(page, suffix):
    return next(path for path in page.iterdir() if path.suffix == suffix and path.stem.count(".") == 1)


def evaluated(lines):
    return json.loads(next(line for line in lines if line.startswith("evaluated: "))[len("evaluated: "):])


def worker_cache(page):
    """The name of the cache the page's service worker keeps its files in."""
    worker = (page / "service-worker.js").read_text()
    return "creator-life-" + re.search(r"CACHE_PREFIX \+ '([0-9a-f]+)'", worker).group(1)


def drop_compressed(path):
    for suffix in (".br", ".gz"):
        path.with_name(path.name + suffix).unlink(missing_ok=True)


class VisitsTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="creator-life-delivery-"))
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.profile = self.folder / "profile"

    def visit(self, name, *options):
        status, lines, asked = browse(PAGE, self.folder / name, self.profile, *options)
        self.assertEqual(status, 0, "\n".join(lines))
        self.assertIn("page: first frame", "\n".join(lines))
        return lines, asked

    def test_a_second_visit_and_an_offline_reload_come_from_the_cache(self):
        _, first = self.visit("first")
        for suffix in HASHED:
            self.assertEqual(first.count("/" + hashed_file(PAGE, suffix).name), 1, first)

        _, second = self.visit("second")
        self.assertIn("/index.html", second)
        self.assertEqual([path for path in second if HASHED_NAME.search(path)], [], second)

        # Every request refused: the worker's copies play the game, script and all.
        _, offline = self.visit("offline", "--offline")
        self.assertIn("/index.html", offline)
        self.assertGreater((self.folder / "offline" / "delivery.png").stat().st_size, 10000)


class NewBuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="creator-life-new-build-"))
        self.addCleanup(shutil.rmtree, self.folder, True)

    def later_build(self):
        """The page made again, as make_page.py makes it, from the same program with its .js changed."""
        program = self.folder / "program"
        program.mkdir()
        for suffix in (".html", ".js", ".wasm", ".data"):
            shutil.copyfile(PAGE.parent / ("creator-life" + suffix), program / ("creator-life" + suffix))
        with open(program / "creator-life.js", "a") as script:
            script.write("\n// a later build\n")
        page = self.folder / "later"
        subprocess.run([sys.executable, str(HERE.parent.parent / "web" / "make_page.py"), str(program),
                        str(HERE.parent.parent / "web"), str(page)], check=True, capture_output=True)
        return page

    def test_a_new_build_takes_its_changed_file_and_drops_the_old_cache(self):
        profile = self.folder / "profile"
        status, lines, _ = browse(PAGE, self.folder / "first", profile, "--evaluate", CACHES)
        self.assertEqual(status, 0, "\n".join(lines))
        self.assertEqual(evaluated(lines), [worker_cache(PAGE)])

        later = self.later_build()
        changed, unchanged = hashed_file(later, ".js").name, [hashed_file(later, s).name for s in (".wasm", ".data")]
        self.assertNotEqual(changed, hashed_file(PAGE, ".js").name)
        self.assertNotEqual(worker_cache(later), worker_cache(PAGE))

        # A phone's browser drops its HTTP cache soon; only the worker's copies are left to reuse.
        http_cache = profile / "Default" / "Cache"
        self.assertTrue(http_cache.is_dir(), f"no HTTP cache at {http_cache}: where does the browser keep it?")
        shutil.rmtree(http_cache)
        status, lines, asked = browse(later, self.folder / "second", profile, "--evaluate", CACHES)
        self.assertEqual(status, 0, "\n".join(lines))
        self.assertIn("page: first frame", "\n".join(lines))
        self.assertGreater((self.folder / "second" / "delivery.png").stat().st_size, 10000)
        self.assertIn("/" + changed, asked)
        # What did not change is taken from the old cache, not downloaded again.
        self.assertEqual([path for path in asked if path.lstrip("/") in unchanged], [], asked)
        self.assertEqual(evaluated(lines), [worker_cache(later)])


class FailureTest(unittest.TestCase):
    """Each damage to a copy of the page, and what the page must say."""

    def broken_page(self, folder, damage):
        page = folder / "page"
        shutil.copytree(PAGE, page)
        damage(page)
        return page

    def test_each_failure_is_said_with_a_reload_button(self):
        def truncate_data(page):
            data = hashed_file(page, ".data")
            data.write_bytes(data.read_bytes()[:100000])
            drop_compressed(data)

        def remove_wasm(page):
            wasm = hashed_file(page, ".wasm")
            wasm.unlink()
            drop_compressed(wasm)

        def block_storage(page):
            # As a privacy mode does: IndexedDB throws on mere access.
            index = page / "index.html"
            blocker = ("<script>Object.defineProperty(window, 'indexedDB', {get: function () {"
                       " throw new DOMException('blocked', 'SecurityError'); }});</script>")
            index.write_text(index.read_text().replace("<head>", "<head>" + blocker, 1))
            drop_compressed(index)

        cases = [
            ("truncated data", truncate_data, 1, "message", r"was cut short \(100000 of \d+ bytes\)"),
            ("missing wasm", remove_wasm, 1, "message", r"A file of the game is missing on the server"),
            ("storage blocked", block_storage, 0, "notice", r"^Progress will not be kept on this device\.$"),
        ]
        for name, damage, expected_status, where, text in cases:
            with self.subTest(name):
                folder = pathlib.Path(tempfile.mkdtemp(prefix="creator-life-broken-"))
                self.addCleanup(shutil.rmtree, folder, True)
                page = self.broken_page(folder, damage)
                status, lines, _ = browse(page, folder / "out", folder / "profile", "--evaluate", SHOWN)
                self.assertEqual(status, expected_status, "\n".join(lines))
                shown = evaluated(lines)
                self.assertRegex(shown[where], text)
                self.assertEqual(shown["reload"], ["Reload"], shown)


SHAPE_NOTES = ("JSON.stringify({upright: getComputedStyle(document.getElementById('upright')).display,"
               " wide: getComputedStyle(document.getElementById('wide')).display})")


class WindowShapeTest(unittest.TestCase):
    """A phone held sideways is asked to turn; a wide desktop window says the game stays upright."""

    def test_each_window_shape_shows_its_note(self):
        cases = [
            ("phone upright", ["--phone", "--size", "390x844"], {"upright": "none", "wide": "none"}),
            ("phone sideways", ["--phone", "--size", "844x390"], {"upright": "flex", "wide": "none"}),
            ("wide desktop window", ["--size", "1280x720"], {"upright": "none", "wide": "block"}),
        ]
        for name, options, shown in cases:
            with self.subTest(name):
                folder = pathlib.Path(tempfile.mkdtemp(prefix="creator-life-shape-"))
                self.addCleanup(shutil.rmtree, folder, True)
                status, lines, _ = browse(PAGE, folder / "out", folder / "profile", *options,
                                          "--evaluate", SHAPE_NOTES)
                self.assertEqual(status, 0, "\n".join(lines))
                self.assertEqual(json.loads(evaluated(lines)), shown)


if __name__ == "__main__":
    if len(sys.argv) < 2 or not os.path.isfile(os.path.join(sys.argv[1], "index.html")):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    PAGE = pathlib.Path(sys.argv.pop(1)).resolve()
    unittest.main()

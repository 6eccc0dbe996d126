"""A phone in headless Chromium for the page's tests, driven over the DevTools protocol.

The page is served and its printed lines taken by run_in_browser.py's server; this adds a browser
on the DevTools pipe (devtools.py) that a test steers like a player holding a phone:

    from phone_browser import PhoneBrowser

    with PhoneBrowser(page_dir, out_dir, profile=None, args=["--seed", "7"]) as phone:
        phone.open()                          # 390 x 844 CSS px at 3x, mobile, touch; loads the page
        phone.wait_for_line(r"first frame")   # a printed line (regex, searched); returns it
        phone.tap(195, 420)                   # CSS px from the page's top-left, by touch
        phone.drag([(100, 700), (100, 600)], seconds=1.0)   # one finger along the points
        phone.click(195, 420)                 # a mouse press and release with no move before it
        phone.insert_text("Zo")               # as a keyboard commits text
        phone.compose("e"); phone.compose("é", commit=True)   # a keyboard's composition (IME)
        phone.key("Backspace"); phone.key("Enter")
        phone.hide(); phone.show()            # the page put away and back (visibilityState changes)
        phone.freeze(); phone.resume()        # the browser freezing a page and resuming it
        phone.throttle(cpu=4, kbits_per_second=1600, latency_ms=150)
        phone.evaluate("document.visibilityState")   # a JavaScript expression's value
        phone.screenshot(path)                # a PNG of the page as shown
        phone.reload()                        # the page again on the same profile
        phone.lines                           # every line printed so far ("out: ...", "err: ...")

Each call waits for the browser's answer and raises BrowserError with its message when it fails.
Leaving the `with` closes the browser; a temporary profile (profile=None) is deleted then.
"""

import base64
import os
import re
import shutil
import tempfile
import time

import run_in_browser
from devtools import DevTools, DevToolsError

PHONE_WIDTH = 390
PHONE_HEIGHT = 844
PHONE_SCALE = 3

# One error for the protocol and the phone's own waits.
BrowserError = DevToolsError


class PhoneBrowser:
    def __init__(self, page_dir, out_dir, profile=None, args=(), files=()):
        self.page_dir = os.path.abspath(page_dir)
        self.out_dir = os.path.abspath(out_dir)
        self.args = list(args)
        self.extra_files = {os.path.basename(path): os.path.abspath(path) for path in files}
        self._temporary_profile = None
        if profile is None:
            self._temporary_profile = tempfile.mkdtemp(prefix="creator-life-phone-")
            profile = self._temporary_profile
        self.profile = os.path.abspath(profile)
        self.run = None
        self._server = None
        self._process = None
        self._log_file = None
        self._devtools = None

    # ---------- starting and stopping ----------

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *error):
        self.close()

    def start(self):
        browser, needs_headless_flag = run_in_browser.find_browser()
        if not browser:
            raise BrowserError(f"no browser: install chromium-headless-shell or set {run_in_browser.BROWSER_ENV}")
        os.makedirs(self.out_dir, exist_ok=True)
        os.makedirs(self.profile, exist_ok=True)
        self.run = run_in_browser.Run(self.out_dir, time.monotonic())
        self._server = run_in_browser.start_server(self.run, self.page_dir, self.extra_files)
        command = run_in_browser.browser_command(
            browser, needs_headless_flag, self._server.server_address[1], self.profile,
            (PHONE_WIDTH, PHONE_HEIGHT), "about:blank")
        self._log_file = tempfile.TemporaryFile()
        self._devtools = DevTools()
        self._process = run_in_browser.launch_browser(command, self._log_file, self._devtools)

    def close(self):
        if self._devtools is not None:
            self._devtools.close()
            self._devtools = None
        if self._process is not None:
            run_in_browser.stop_browser(self._process)
            self._process = None
        if self._server is not None:
            self._server.shutdown()
            self._server.server_close()
            self._server = None
        if self._log_file is not None:
            self._log_file.close()
            self._log_file = None
        if self._temporary_profile:
            shutil.rmtree(self._temporary_profile, ignore_errors=True)

    def browser_log(self, lines=30):
        """The browser's own last lines, for a failure's report."""
        self._log_file.seek(0)
        return self._log_file.read().decode("utf-8", "replace").splitlines()[-lines:]

    # ---------- the protocol ----------

    def send(self, method, **params):
        """One DevTools command; returns its result. Events that arrive meanwhile are dropped."""
        return self._devtools.call(method, params)

    def evaluate(self, expression):
        return self._devtools.evaluate(expression)

    # ---------- the phone ----------

    def open(self):
        """Takes the phone's size and touch screen, then loads the page."""
        self.send("Emulation.setDeviceMetricsOverride", width=PHONE_WIDTH, height=PHONE_HEIGHT,
                  deviceScaleFactor=PHONE_SCALE, mobile=True)
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        # A headless page has no focus of its own; a phone's open page has.
        self.send("Emulation.setFocusEmulationEnabled", enabled=True)
        self.send("Page.enable")
        self.send("Page.navigate", url=run_in_browser.page_url(self.args))

    def reload(self):
        self.send("Page.navigate", url=run_in_browser.page_url(self.args))

    def throttle(self, cpu=1, kbits_per_second=None, latency_ms=0):
        self._devtools.slow_down(cpu, kbits_per_second, latency_ms=latency_ms)

    def wait_for_line(self, pattern, timeout=60, after=0):
        """The first printed line from index `after` on that matches `pattern`."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while True:
            with self.run.lock:
                for line in self.run.lines[after:]:
                    if wanted.search(line):
                        return line
            if time.monotonic() > deadline:
                raise BrowserError(f"no printed line matched {pattern!r} within {timeout} s")
            if self._process.poll() is not None:
                raise BrowserError(f"the browser ended (status {self._process.returncode})")
            time.sleep(0.05)

    @property
    def lines(self):
        with self.run.lock:
            return list(self.run.lines)

    def _touch(self, kind, points):
        self.send("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": 0} for x, y in points])

    def tap(self, x, y, hold=0.1):
        self._touch("touchStart", [(x, y)])
        time.sleep(hold)
        self._touch("touchEnd", [])

    def drag(self, points, seconds=0.5, steps_per_leg=10):
        self._touch("touchStart", [points[0]])
        legs = max(1, len(points) - 1)
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            for step in range(1, steps_per_leg + 1):
                time.sleep(seconds / legs / steps_per_leg)
                t = step / steps_per_leg
                self._touch("touchMove", [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)])
        self._touch("touchEnd", [])

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def insert_text(self, text):
        self.send("Input.insertText", text=text)

    def compose(self, text, commit=False):
        """A composition in progress shows `text`; committing ends it with `text`."""
        if commit:
            self.send("Input.insertText", text=text)
        else:
            self.send("Input.imeSetComposition", text=text, selectionStart=len(text), selectionEnd=len(text))

    def key(self, name):
        codes = {"Enter": 13, "Backspace": 8}
        for kind in ("rawKeyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", type=kind, key=name, code=name,
                      windowsVirtualKeyCode=codes.get(name, 0))

    def hide(self):
        self._set_visible(False)

    def show(self):
        self._set_visible(True)

    def _set_visible(self, visible):
        # Headless Chromium keeps a page visible whatever its window does (minimised, behind another
        # tab), so the page's visibility is set in its document and the event sent as a browser would.
        self.evaluate(f"""(function (hidden) {{
            Object.defineProperty(document, "visibilityState",
                                  {{configurable: true, get: function () {{ return hidden ? "hidden" : "visible"; }}}});
            Object.defineProperty(document, "hidden", {{configurable: true, get: function () {{ return hidden; }}}});
            document.dispatchEvent(new Event("visibilitychange"));
        }})({"false" if visible else "true"})""")

    def freeze(self):
        self.send("Page.setWebLifecycleState", state="frozen")

    def resume(self):
        self.send("Page.setWebLifecycleState", state="active")

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))

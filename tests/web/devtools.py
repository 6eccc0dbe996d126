"""The browser's DevTools protocol over --remote-debugging-pipe, for the page's browser tests.

The browser reads commands on its fd 3 and writes answers and events on fd 4, each a JSON message
ended by a NUL byte: no port, no extra package. Start the browser with `FLAG` and `child_setup` as
its preexec_fn (close_fds=False), call `started()`, then `attach_to_page()`:

    devtools = DevTools()
    process = subprocess.Popen([browser, DevTools.FLAG, ...], close_fds=False,
                               preexec_fn=devtools.child_setup)
    devtools.started()
    devtools.attach_to_page()
    devtools.call("Page.navigate", {"url": url})
    devtools.evaluate("document.title")
"""

import json
import os
import select
import time


class DevToolsError(RuntimeError):
    pass


class DevTools:
    FLAG = "--remote-debugging-pipe"

    def __init__(self):
        self._to_browser, self._browser_in = os.pipe()[::-1]
        self._browser_out, self._from_browser = os.pipe()[::-1]
        self._next_id = 0
        self._buffer = b""
        self.session = None

    def child_setup(self):
        """Runs in the browser's process before exec: puts its ends of the pipes at fd 3 and 4."""
        # Copied first: an end may itself sit at fd 3 or 4, which the other dup2 would overwrite.
        reading, writing = os.dup(self._browser_in), os.dup(self._browser_out)
        os.dup2(reading, 3)
        os.dup2(writing, 4)

    def started(self):
        os.close(self._browser_in)
        os.close(self._browser_out)

    def call(self, method, params=None, session=True, timeout=20.0):
        """One command; returns its result. Events that arrive meanwhile are dropped."""
        self._next_id += 1
        asked = self._next_id
        message = {"id": asked, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        try:
            os.write(self._to_browser, json.dumps(message).encode("utf-8") + b"\0")
        except OSError as error:
            raise DevToolsError(f"{method}: the browser's DevTools pipe is gone ({error})") from error
        deadline = time.monotonic() + timeout
        while True:
            while b"\0" in self._buffer:
                raw, self._buffer = self._buffer.split(b"\0", 1)
                reply = json.loads(raw)
                if reply.get("id") == asked:
                    if "error" in reply:
                        raise DevToolsError(f"{method}: {reply['error'].get('message')}")
                    return reply.get("result", {})
            left = deadline - time.monotonic()
            # A browser that hangs writes nothing; waiting on the pipe without a limit would hang too.
            if left <= 0 or not select.select([self._from_browser], [], [], left)[0]:
                raise DevToolsError(f"{method}: no answer from the browser within {timeout:g} s")
            chunk = os.read(self._from_browser, 65536)
            if not chunk:
                raise DevToolsError(f"{method}: the browser closed its DevTools pipe")
            self._buffer += chunk

    def attach_to_page(self, timeout=10.0):
        """Sends the following calls to the browser's first page."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            pages = [target for target in self.call("Target.getTargets", session=False)["targetInfos"]
                     if target["type"] == "page"]
            if pages:
                self.session = self.call("Target.attachToTarget", {"targetId": pages[0]["targetId"],
                                                                    "flatten": True}, session=False)["sessionId"]
                return
            time.sleep(0.1)
        raise DevToolsError(f"the browser opened no page within {timeout:g} s")

    def evaluate(self, expression, timeout=20.0):
        """The expression's value as JSON would carry it; a promise is waited for."""
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            thrown = details.get("exception", {}).get("description") or details.get("text")
            raise DevToolsError(f"evaluating {expression!r} threw: {thrown}")
        return result["result"].get("value")

    def slow_down(self, cpu=1, down_kbits=None, up_kbits=None, latency_ms=0):
        """The CPU slowed `cpu` times; with `down_kbits` the link too (kbit/s each way, latency)."""
        self.call("Emulation.setCPUThrottlingRate", {"rate": cpu})
        if down_kbits is not None:
            self.call("Network.enable")
            self.call("Network.emulateNetworkConditions", {
                "offline": False, "latency": latency_ms, "downloadThroughput": down_kbits * 1000 / 8,
                "uploadThroughput": (up_kbits if up_kbits is not None else down_kbits) * 1000 / 8})

    def close(self):
        # Once only: a number closed twice may by then belong to another file.
        for fd in (self._to_browser, self._from_browser):
            if fd is not None:
                os.close(fd)
        self._to_browser = self._from_browser = None

#!/usr/bin/env python3
"""Runs the game's web build in headless Chromium and reports like a command-line program.

Serves the built page, opens it with report=1 so the page sends its printed lines, its output files
and its exit status back here, and exits with that status.

  run_in_browser.py --page DIR --out DIR [--profile DIR] [--file PATH ...] [--timeout S]
                    [--size WxH] [--phone] [--offline] [--requests FILE] [--evaluate JS]
                    [--slow-link] -- ARGS...

A --file is served next to the page under its base name; pass it to the game as "@BASENAME".
The page is served as scripts/serve-web serves it (compressed copies, cache headers).
"""

import argparse
import http.server
import importlib.machinery
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import types
import urllib.parse

from devtools import DevTools, DevToolsError

TIMEOUT_STATUS = 124
USAGE_STATUS = 2
BROWSER_FAILED_STATUS = 1

# IndexedDB belongs to an origin, and an origin includes the port. The server's port changes from run
# to run, so the browser sees the page at this fixed address and is told to reach it at the real port;
# a kept profile then finds its saved game again.
# A name under .localhost is a secure origin, as the page has on a real host (https): its service
# worker and SHA-256 work.
PAGE_HOST = "creator-life.localhost"
PAGE_PORT = 8080

BROWSER_ENV = "CREATOR_LIFE_CHROMIUM"
FIRST_FRAME_LINE = re.compile(r"^(?:out|err): (?:creator-life: )?first frame")

_PLAIN_NAME = re.compile(r"[A-Za-z0-9._-]+")


def _load_serve_web():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web")
    # The script has no .py name, so it is loaded by path into a module of its own.
    module = types.ModuleType("serve_web")
    module.__file__ = path
    importlib.machinery.SourceFileLoader("serve_web", path).exec_module(module)
    return module


serve_web = _load_serve_web()


def is_plain_file_name(name):
    """True for a name that stays in the folder it is joined to."""
    return bool(_PLAIN_NAME.fullmatch(name)) and name not in (".", "..")


def page_url(args, host=PAGE_HOST, port=PAGE_PORT):
    query = [("report", "1")] + [("arg", arg) for arg in args]
    # quote, not quote_plus: a bare "+" would come back as a space.
    return f"http://{host}:{port}/index.html?{urllib.parse.urlencode(query, quote_via=urllib.parse.quote)}"


def parse_size(text):
    match = re.fullmatch(r"(\d+)x(\d+)", text)
    if not match or int(match.group(1)) == 0 or int(match.group(2)) == 0:
        raise argparse.ArgumentTypeError(f"expected WIDTHxHEIGHT, e.g. 1280x720, got {text!r}")
    return int(match.group(1)), int(match.group(2))


def parse_exit_status(text):
    """The page's status as a process exit code; anything unreadable is a failure."""
    try:
        status = int(text.strip())
    except ValueError:
        return BROWSER_FAILED_STATUS
    return status if 0 <= status <= 255 else BROWSER_FAILED_STATUS


class Run:
    """What the page has reported so far; shared between the server thread and the waiting one."""

    def __init__(self, out_dir, started):
        self.out_dir = out_dir
        self.started = started
        self.exit_status = None
        self.ended = threading.Event()
        self.lock = threading.Lock()
        self.first_frame_seen = False
        # Every line so far, for a caller that waits on what the page printed.
        self.lines = []
        # The paths the browser asked for, in order; with `offline` every one is refused.
        self.requests = []
        self.offline = False

    def log(self, text, first_frame_ms):
        with self.lock:
            lines = text.split("\n")
            if lines and lines[-1] == "":
                lines.pop()
            for line in lines:
                self.lines.append(line)
                print(line, flush=True)
                if not self.first_frame_seen and FIRST_FRAME_LINE.match(line):
                    self.first_frame_seen = True
                    since_start = (time.monotonic() - self.started) * 1000
                    after_navigation = f" ({first_frame_ms} ms after navigation)" if first_frame_ms else ""
                    print(f"page: first frame after {since_start:.0f} ms{after_navigation}", flush=True)

    def end(self, status):
        with self.lock:
            if self.exit_status is None:
                self.exit_status = status
        self.ended.set()


class PageHandler(serve_web.PageHandler):
    """Serves the page folder and extra files; takes the page's reports."""

    def __init__(self, *args, run, page_dir, extra_files, **kwargs):
        self.run = run
        self.extra_files = extra_files
        super().__init__(*args, directory=page_dir, **kwargs)

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        with self.run.lock:
            self.run.requests.append(urllib.parse.urlsplit(self.path).path)
        if self.run.offline:
            # As a dead network would: no answer at all.
            self.close_connection = True
            return
        super().do_GET()

    def translate_path(self, path):
        name = urllib.parse.unquote(urllib.parse.urlsplit(path).path).lstrip("/")
        if name in self.extra_files:
            return self.extra_files[name]
        return super().translate_path(path)

    def do_POST(self):
        url = urllib.parse.urlsplit(self.path)
        body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        if url.path == "/log":
            self.run.log(body.decode("utf-8", "replace"), self.headers.get("X-First-Frame-Ms"))
        elif url.path == "/file":
            names = urllib.parse.parse_qs(url.query).get("name", [])
            if len(names) != 1 or not is_plain_file_name(names[0]):
                self.send_error(400, "name must be one plain file name")
                return
            try:
                with open(os.path.join(self.run.out_dir, names[0]), "wb") as file:
                    file.write(body)
            except OSError as error:
                print(f"could not store the page's file {names[0]}: {error}", file=sys.stderr, flush=True)
                self.send_error(500, "could not store the file")
                return
        elif url.path == "/exit":
            self.run.end(parse_exit_status(body.decode("ascii", "replace")))
        else:
            self.send_error(404)
            return
        self.send_response(204)
        self.end_headers()


def start_server(run, page_dir, extra_files):
    def handler(*args, **kwargs):
        return PageHandler(*args, run=run, page_dir=page_dir, extra_files=extra_files, **kwargs)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def find_browser():
    """The browser binary and whether it needs --headless."""
    chosen = os.environ.get(BROWSER_ENV)
    if chosen:
        return chosen, "headless-shell" not in os.path.basename(chosen)
    for name, needs_flag in (("chromium-headless-shell", False), ("chromium", True)):
        path = shutil.which(name)
        if path:
            return path, needs_flag
    return None, False


def browser_command(browser, needs_headless_flag, server_port, profile, size, url, phone=False,
                    extra_flags=()):
    command = [browser]
    if needs_headless_flag:
        command.append("--headless")
    command += [
        "--use-angle=swiftshader",
        "--enable-unsafe-swiftshader",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-quic",
        "--no-proxy-server",
        f"--host-resolver-rules=MAP {PAGE_HOST}:{PAGE_PORT} 127.0.0.1:{server_port}",
        # Keeps frames and timers at full rate whatever the browser thinks of the window's visibility.
        "--disable-background-timer-throttling",
        "--disable-renderer-backgrounding",
        "--disable-backgrounding-occluded-windows",
        "--enable-logging=stderr",
        f"--window-size={size[0]},{size[1]}",
        f"--user-data-dir={profile}",
    ]
    if phone:
        # A phone's screen: three device pixels to the CSS pixel and a finger for a pointer, no hover.
        command += ["--force-device-scale-factor=3",
                    "--blink-settings=primaryPointerType=2,availablePointerTypes=2,"
                    "primaryHoverType=1,availableHoverTypes=1"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        command.append("--no-sandbox")
    command += list(extra_flags)
    command.append(url)
    return command


def launch_browser(command, log_file, devtools=None):
    """Starts the browser in a process group of its own, its output to log_file; with `devtools`
    it is steered over the DevTools pipe, attached to its page."""
    if devtools:
        command = command[:1] + [DevTools.FLAG] + command[1:]
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log_file, stderr=log_file,
                               start_new_session=True, close_fds=devtools is None,
                               preexec_fn=devtools.child_setup if devtools else None)
    if devtools:
        devtools.started()
        try:
            devtools.attach_to_page()
        except DevToolsError:
            stop_browser(process)
            raise
    return process


# The phone link of the measurements: 1.6 Mbit/s down, 0.75 up, 150 ms latency, the CPU slowed 4x.
SLOW_PHONE = {"cpu": 4, "down_kbits": 1600, "up_kbits": 750, "latency_ms": 150}


def stop_browser(process):
    """Closes the browser's whole process group, politely first so the profile is written out."""
    if process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    except ProcessLookupError:
        pass


# Lines a container without a desktop session always gets; they only hide the ones that matter.
_BROWSER_NOISE = re.compile(r"dbus|Floss manager|vaapi|InitializeSandbox")


def print_browser_log(log_file, lines=30):
    log_file.seek(0)
    text = log_file.read().decode("utf-8", "replace")
    tail = [line for line in text.splitlines() if not _BROWSER_NOISE.search(line)][-lines:]
    if tail:
        print(f"browser log (last {len(tail)} lines):", file=sys.stderr)
        for line in tail:
            print("  " + line, file=sys.stderr)


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--page", required=True, help="built page folder (index.html, .js, .wasm, .data)")
    parser.add_argument("--out", required=True, help="folder for the files the program writes to /output")
    parser.add_argument("--profile", help="browser profile folder, kept so a later run sees the saved game")
    parser.add_argument("--file", action="append", default=[],
                        help="file served next to the page by its base name")
    parser.add_argument("--timeout", type=float, default=120.0, help="seconds to wait for the program to end")
    parser.add_argument("--size", type=parse_size, default=(1280, 720), help="window size WIDTHxHEIGHT")
    parser.add_argument("--phone", action="store_true",
                        help="a phone's screen: pixel ratio 3 and a touch pointer without hover")
    parser.add_argument("--offline", action="store_true",
                        help="refuse every request for a file, as a dead network would (reports still arrive)")
    parser.add_argument("--requests", help="file to write the paths the browser asked for into, one a line")
    parser.add_argument("--evaluate", help="JavaScript evaluated in the page once the program ended; "
                                           "its JSON value is printed as 'evaluated: VALUE'")
    parser.add_argument("--slow-link", action="store_true",
                        help="load over a phone's slow link (1.6 Mbit/s, 150 ms) with the CPU slowed 4x")
    parser.add_argument("args", nargs="*", help="program arguments (after --)")
    options = parser.parse_args(argv)

    if not os.path.isfile(os.path.join(options.page, "index.html")):
        parser.error(f"no index.html in --page {options.page}")
    extra_files = {}
    for path in options.file:
        name = os.path.basename(path)
        if not os.path.isfile(path):
            parser.error(f"--file {path} does not exist")
        if not is_plain_file_name(name):
            parser.error(f"--file {path}: its name may hold only letters, digits, '.', '_' and '-'")
        if name in extra_files:
            parser.error(f"--file {path}: another --file is already served as {name}")
        extra_files[name] = os.path.abspath(path)
    options.extra_files = extra_files
    return options


def main(argv):
    options = parse_arguments(argv)
    browser, needs_headless_flag = find_browser()
    if not browser:
        print(f"no browser: install chromium-headless-shell or set {BROWSER_ENV}", file=sys.stderr)
        return USAGE_STATUS
    os.makedirs(options.out, exist_ok=True)

    temporary_profile = None
    if options.profile:
        os.makedirs(options.profile, exist_ok=True)
        profile = options.profile
    else:
        temporary_profile = tempfile.mkdtemp(prefix="creator-life-profile-")
        profile = temporary_profile

    run = Run(os.path.abspath(options.out), time.monotonic())
    server = start_server(run, os.path.abspath(options.page), options.extra_files)
    url = page_url(options.args)
    port = server.server_address[1]
    run.offline = options.offline
    devtools = DevTools() if options.evaluate or options.slow_link else None
    # Slowed, the page is opened only once the link is slow.
    first_url = "about:blank" if options.slow_link else url
    command = browser_command(browser, needs_headless_flag, port, profile, options.size, first_url,
                              options.phone)

    log_file = tempfile.TemporaryFile()
    process = None
    try:
        run.started = time.monotonic()
        process = launch_browser(command, log_file, devtools)
        if options.slow_link:
            devtools.slow_down(**SLOW_PHONE)
            run.started = time.monotonic()
            devtools.call("Page.navigate", {"url": url})
        deadline = run.started + options.timeout
        while not run.ended.wait(0.1):
            if process.poll() is not None:
                print(f"the browser ended (status {process.returncode}) before the program did",
                      file=sys.stderr)
                print_browser_log(log_file)
                return BROWSER_FAILED_STATUS
            if time.monotonic() > deadline:
                print(f"timeout: the program did not end within {options.timeout:g} s", file=sys.stderr)
                print_browser_log(log_file)
                return TIMEOUT_STATUS
        if options.evaluate:
            print("evaluated: " + json.dumps(devtools.evaluate(options.evaluate)), flush=True)
        return run.exit_status
    except DevToolsError as error:
        print(f"DevTools: {error}", file=sys.stderr)
        print_browser_log(log_file)
        return BROWSER_FAILED_STATUS
    finally:
        if options.requests:
            with open(options.requests, "w") as file, run.lock:
                file.writelines(path + "\n" for path in run.requests)
        if devtools:
            devtools.close()
        if process is not None:
            stop_browser(process)
        server.shutdown()
        server.server_close()
        log_file.close()
        if temporary_profile:
            shutil.rmtree(temporary_profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

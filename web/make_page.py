#!/usr/bin/env python3
"""Makes the servable page folder from the linked program.

Usage: make_page.py BUILD_DIR WEB_SOURCE_DIR PAGE_DIR [--budget BYTES]

The program's .js, .wasm and .data get their content's hash in their names, so a host may keep them
for a year; index.html learns those names with each file's size and SHA-256 (the page checks a
download against them) and the .js's integrity hash. The service worker is written with the list of
files it keeps, and every file that compresses gets a .br and a .gz copy beside it. Fails when a
first visit, brotli-compressed, exceeds the budget.
"""
import argparse
import base64
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

PROGRAM = "creator-life"
FILES_PLACEHOLDER = "/*@page-files@*/null"
WORKER = "service-worker.js"
WORKER_VERSION_PLACEHOLDER = "@version@"
WORKER_FILES_PLACEHOLDER = "[/*@kept-files@*/]"
MANIFEST = "manifest.webmanifest"
# What a compressed copy is made for; PNGs are compressed already.
COMPRESSED_SUFFIXES = (".html", ".js", ".wasm", ".data", ".webmanifest")


class PageError(Exception):
    pass


def hashed_copy(source, page_dir, suffix):
    data = source.read_bytes()
    digest = hashlib.sha256(data).hexdigest()
    name = f"{PROGRAM}.{digest[:16]}{suffix}"
    (page_dir / name).write_bytes(data)
    return name, data, digest


def replace_once(text, old, new, where):
    if text.count(old) != 1:
        raise PageError(f"{where} must hold {old!r} exactly once")
    return text.replace(old, new)


def compress(path):
    """Writes PATH.br and PATH.gz; a copy that is not smaller is dropped. Returns the brotli size."""
    brotli, gzip = path.with_name(path.name + ".br"), path.with_name(path.name + ".gz")
    subprocess.run(["brotli", "-f", "-q", "11", "-w", "24", "-o", str(brotli), str(path)], check=True)
    with open(gzip, "wb") as out:
        subprocess.run(["zopfli", "--i5", "-c", str(path)], check=True, stdout=out)
    size = path.stat().st_size
    for copy in (brotli, gzip):
        if copy.stat().st_size >= size:
            copy.unlink()
    return brotli.stat().st_size if brotli.exists() else size


def make_page(build_dir, web_source, page_dir, budget):
    if page_dir.exists():
        shutil.rmtree(page_dir)
    page_dir.mkdir(parents=True)

    files = {}
    for kind in ("wasm", "data"):
        name, data, digest = hashed_copy(build_dir / f"{PROGRAM}.{kind}", page_dir, f".{kind}")
        files[kind] = {"name": name, "size": len(data), "sha256": digest}
    # The .js asks for its .wasm and .data by their plain names; the page maps them (locateFile).
    script_name, script, _ = hashed_copy(build_dir / f"{PROGRAM}.js", page_dir, ".js")
    integrity = "sha384-" + base64.b64encode(hashlib.sha384(script).digest()).decode("ascii")

    html = (build_dir / f"{PROGRAM}.html").read_text(encoding="utf-8")
    html = replace_once(html, f'src="{PROGRAM}.js"', f'src="{script_name}" integrity="{integrity}"',
                        f"{PROGRAM}.html")
    html = replace_once(html, FILES_PLACEHOLDER, json.dumps(files, sort_keys=True), f"{PROGRAM}.html")
    (page_dir / "index.html").write_text(html, encoding="utf-8")

    shutil.copyfile(web_source / MANIFEST, page_dir / MANIFEST)
    icons = sorted(path.name for path in (web_source / "icons").glob("*.png"))
    for icon in icons:
        shutil.copyfile(web_source / "icons" / icon, page_dir / icon)

    # A new build's worker differs in its version, so the browser installs it and drops the old cache.
    kept = ["index.html", MANIFEST, script_name, files["wasm"]["name"], files["data"]["name"]] + icons
    version = hashlib.sha256("\n".join([html] + kept).encode("utf-8")).hexdigest()[:16]
    worker = (web_source / WORKER).read_text(encoding="utf-8")
    worker = replace_once(worker, WORKER_VERSION_PLACEHOLDER, version, WORKER)
    worker = replace_once(worker, WORKER_FILES_PLACEHOLDER, json.dumps(kept), WORKER)
    (page_dir / WORKER).write_text(worker, encoding="utf-8")

    first_visit = 0
    for path in sorted(page_dir.iterdir()):
        first_visit += compress(path) if path.suffix in COMPRESSED_SUFFIXES else path.stat().st_size
    print(f"make_page: a first visit is {first_visit} bytes with brotli (budget {budget})")
    if first_visit > budget:
        raise PageError(f"a first visit ({first_visit} bytes with brotli) is over the budget of {budget} bytes")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build_dir", type=pathlib.Path)
    parser.add_argument("web_source", type=pathlib.Path)
    parser.add_argument("page_dir", type=pathlib.Path)
    parser.add_argument("--budget", type=int, default=2_500_000, help="most bytes of a first visit (brotli)")
    options = parser.parse_args(argv)
    try:
        make_page(options.build_dir, options.web_source, options.page_dir, options.budget)
    except (PageError, OSError, subprocess.CalledProcessError) as error:
        print(f"make_page: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Draws the page's home-screen icons into web/icons/, with the shapes of tools/make_sprites.py.

The icon is the game's red play button on a warm tile. The plain icons are a rounded tile on a clear
ground; the maskable one and the iOS one fill the whole square (the system cuts its own shape), with
the button inside the central safe circle. Same bytes on every run: the PNGs are committed.

Run from the repository root:  tools/make_icons.py [--out DIR]
"""
import argparse
import pathlib
import sys
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from make_sprites import (WHITE, Picture, play_triangle, raised, rgb, rounded_box,  # noqa: E402
                          vertical)

WEB_ICONS = pathlib.Path(__file__).resolve().parent.parent / "web" / "icons"

# (file, size in pixels, whether the tile fills the square)
ICONS = [
    ("icon-192.png", 192, False),
    ("icon-512.png", 512, False),
    ("icon-maskable-512.png", 512, True),
    ("apple-touch-icon.png", 180, True),
]


def icon(size, full_bleed):
    pic = Picture(size, rgb("#F2B84B"))
    # A maskable icon's content must sit within the central 80 % circle.
    scale = 0.62 if full_bleed else 0.8
    tile = rounded_box(0.0, 0.0, 1.0, 1.0, 0.0) if full_bleed else rounded_box(0.0, 0.0, 0.94, 0.94, 0.36)
    pic.fill(tile, vertical(rgb("#FFD36E"), rgb("#F29A1F"), 1.0, -1.0))
    body = rounded_box(0.0, 0.02 * scale, 0.9 * scale, 0.64 * scale, 0.28 * scale)
    raised(pic, body, rgb("#FF5A52"), rgb("#E42C2C"), rgb("#C81F26"), rgb("#9E1620"), lip_drop=0.06 * scale,
           shine=0.22)
    mark = play_triangle(0.04 * scale, 0.02 * scale, 0.3 * scale, 0.07 * scale)
    pic.fill(mark.moved(0.0, -0.04 * scale), rgb("#A3141C", 0.45))
    pic.fill(mark, WHITE)
    return pic


def _write(job):
    name, size, full_bleed, folder = job
    data = icon(size, full_bleed).png()
    path = folder / name
    path.write_bytes(data)
    return path, len(data)


def main(argv):
    parser = argparse.ArgumentParser(description="Draws the page's home-screen icons.")
    parser.add_argument("--out", type=pathlib.Path, default=WEB_ICONS, help="folder (default: web/icons)")
    args = parser.parse_args(argv[1:])
    args.out.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(max_workers=4) as pool:
        for path, length in pool.map(_write, [(name, size, bleed, args.out) for name, size, bleed in ICONS]):
            print(f"{path} ({length} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

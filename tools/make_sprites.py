#!/usr/bin/env python3
"""Draws the game's UI pictures and writes them to assets/sprites/NAME.png.

Every picture is a stack of anti-aliased signed-distance shapes: a darker lip under the body for
depth, the body with a soft top-to-bottom gradient, a thin darker rim and a soft inner highlight.
Only the standard library is used (zlib and struct write the PNG), and the output is the same bytes
on every run, so the PNGs are committed and the build never runs Python.

Run from the repository root:
    tools/make_sprites.py             # every picture
    tools/make_sprites.py coin play   # only these
    tools/make_sprites.py --out DIR   # into DIR/sprites in place of assets/sprites
"""
import argparse
import math
import pathlib
import struct
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"


# ---------------------------------------------------------------------------------------------
# Shapes. Coordinates run from -1 to 1 across the picture, y up. Each shape knows its distance
# function (negative inside) and a bounding box, so drawing only visits the pixels it can touch.

class Shape:
    def __init__(self, d, bounds):
        self.d = d
        self.bounds = bounds  # (x0, y0, x1, y1)

    def __or__(self, other):
        a, b = self.d, other.d
        return Shape(lambda x, y: min(a(x, y), b(x, y)), _union(self.bounds, other.bounds))

    def __and__(self, other):
        a, b = self.d, other.d
        return Shape(lambda x, y: max(a(x, y), b(x, y)), _meet(self.bounds, other.bounds))

    def __sub__(self, other):
        a, b = self.d, other.d
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.bounds)

    def grow(self, r):
        a = self.d
        x0, y0, x1, y1 = self.bounds
        return Shape(lambda x, y: a(x, y) - r, (x0 - r, y0 - r, x1 + r, y1 + r))

    def moved(self, dx, dy):
        a = self.d
        x0, y0, x1, y1 = self.bounds
        return Shape(lambda x, y: a(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def band(self, width):
        """The strip just inside the edge, `width` wide."""
        a = self.d
        return Shape(lambda x, y: abs(a(x, y) + width * 0.5) - width * 0.5, self.bounds)


def _union(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def _meet(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry, degrees=0.0):
    # Not an exact distance, but close enough near the edge for anti-aliasing.
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    m = min(rx, ry)
    big = max(rx, ry)

    def d(x, y):
        px, py = x - cx, y - cy
        u, v = px * c + py * s, -px * s + py * c
        k = math.hypot(u / rx, v / ry)
        if k == 0.0:
            return -m
        k1 = math.hypot(u / (rx * rx), v / (ry * ry))
        return k * (k - 1.0) / k1 if k1 > 0.0 else (k - 1.0) * m

    return Shape(d, (cx - big, cy - big, cx + big, cy + big))


def rounded_box(cx, cy, hw, hh, r):
    def d(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r

    return Shape(d, (cx - hw, cy - hh, cx + hw, cy + hh))


def above(y0):
    return Shape(lambda x, y: y0 - y, (-2.0, y0, 2.0, 2.0))


def below(y0):
    return Shape(lambda x, y: y - y0, (-2.0, -2.0, 2.0, y0))


def polygon(points, r=0.0):
    """A closed polygon, its corners rounded by `r` (the outline grows by `r`)."""
    pts = list(points)
    edges = [(pts[i - 1], pts[i]) for i in range(len(pts))]

    def d(x, y):
        best = 1e9
        inside = False
        for (ax, ay), (bx, by) in edges:
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            dx, dy = wx - ex * t, wy - ey * t
            best = min(best, dx * dx + dy * dy)
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        dist = math.sqrt(best)
        return (-dist if inside else dist) - r

    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(d, (min(xs) - r, min(ys) - r, max(xs) + r, max(ys) + r))


def star(cx, cy, points, outer, inner, r=0.0, degrees=90.0):
    pts = []
    for i in range(points * 2):
        a = math.radians(degrees + 180.0 * i / points)
        rad = outer if i % 2 == 0 else inner
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return polygon(pts, r)


def arc(cx, cy, radius, start, end, thickness):
    """A round-capped stroke along a circle from `start` to `end` degrees, counter-clockwise."""
    a0, a1 = math.radians(start), math.radians(end)
    caps = [(cx + radius * math.cos(a), cy + radius * math.sin(a)) for a in (a0, a1)]

    def d(x, y):
        a = math.atan2(y - cy, x - cx)
        while a < a0:
            a += 2.0 * math.pi
        if a <= a1:
            return abs(math.hypot(x - cx, y - cy) - radius) - thickness
        return min(math.hypot(x - px, y - py) for px, py in caps) - thickness

    e = radius + thickness
    return Shape(d, (cx - e, cy - e, cx + e, cy + e))


# ---------------------------------------------------------------------------------------------
# Paint: a colour, or a colour that changes with the point.

def rgb(hex_colour, alpha=1.0):
    v = int(hex_colour.lstrip("#"), 16)
    return ((v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0, alpha)


def vertical(top, bottom, y_top, y_bottom):
    """A gradient from `top` at y_top to `bottom` at y_bottom."""
    span = y_top - y_bottom

    def paint(x, y):
        t = max(0.0, min(1.0, (y_top - y) / span))
        return tuple(a + (b - a) * t for a, b in zip(top, bottom))

    return paint


class Picture:
    def __init__(self, size, bleed):
        self.size = size
        self.pixel = 2.0 / size
        n = size * size
        # Premultiplied colour; fully clear pixels take `bleed` so filtering adds no dark fringe.
        self.r = [0.0] * n
        self.g = [0.0] * n
        self.b = [0.0] * n
        self.a = [0.0] * n
        self.bleed = bleed

    def fill(self, shape, paint, clip=None, soft=0.0):
        """Lays `paint` over `shape` (inside `clip` when given); `soft` widens the edge's blur."""
        size, px = self.size, self.pixel
        edge = px + soft
        box = shape.bounds if clip is None else _meet(shape.bounds, clip.bounds)
        pad = edge + px
        i0 = max(0, int(math.floor((box[0] - pad + 1.0) / px)))
        i1 = min(size, int(math.ceil((box[2] + pad + 1.0) / px)))
        j0 = max(0, int(math.floor((1.0 - box[3] - pad) / px)))
        j1 = min(size, int(math.ceil((1.0 - box[1] + pad) / px)))
        d = shape.d
        c = clip.d if clip is not None else None
        flat = paint if isinstance(paint, tuple) else None
        for j in range(j0, j1):
            y = 1.0 - (j + 0.5) * px
            row = j * size
            for i in range(i0, i1):
                x = (i + 0.5) * px - 1.0
                cover = 0.5 - d(x, y) / edge
                if cover <= 0.0:
                    continue
                if cover > 1.0:
                    cover = 1.0
                if c is not None:
                    inner = 0.5 - c(x, y) / px
                    if inner <= 0.0:
                        continue
                    if inner < 1.0:
                        cover *= inner
                cr, cg, cb, ca = flat if flat is not None else paint(x, y)
                k = cover * ca
                at = row + i
                keep = 1.0 - k
                self.r[at] = cr * k + self.r[at] * keep
                self.g[at] = cg * k + self.g[at] * keep
                self.b[at] = cb * k + self.b[at] * keep
                self.a[at] = k + self.a[at] * keep

    def png(self):
        size = self.size
        raw = bytearray()
        br, bg, bb = (int(round(v * 255.0)) for v in self.bleed[:3])
        for j in range(size):
            raw.append(0)
            for i in range(j * size, j * size + size):
                a = self.a[i]
                alpha = int(round(a * 255.0))
                if alpha == 0:
                    raw += bytes((br, bg, bb, 0))
                    continue
                raw += bytes((_byte(self.r[i] / a), _byte(self.g[i] / a), _byte(self.b[i] / a), alpha))
        header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) +
                _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


def _byte(v):
    return max(0, min(255, int(round(v * 255.0))))


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


# ---------------------------------------------------------------------------------------------
# The look shared by the icons: lip, gradient body, rim and a soft highlight near the top.

WHITE = rgb("#FFFFFF")


def raised(pic, body, light, base, rim, lip, lip_drop=0.06, rim_width=0.035, shine=0.3):
    y0, y1 = body.bounds[3], body.bounds[1]
    pic.fill(body.moved(0.0, -lip_drop), lip)
    pic.fill(body, vertical(light, base, y0, y1))
    pic.fill(body.band(rim_width), rim)
    if shine > 0.0:
        x0, _, x1, _ = body.bounds
        w, h = (x1 - x0) * 0.5, (y0 - y1) * 0.5
        glow = ellipse((x0 + x1) * 0.5, y0 - h * 0.42, w * 0.72, h * 0.36)
        pic.fill(glow, rgb("#FFFFFF", shine), clip=body.grow(-rim_width * 1.6), soft=0.06)


def play_triangle(cx, cy, half_height, r):
    h = half_height
    w = h * 1.75
    return polygon([(cx - w * 0.4, cy + h), (cx - w * 0.4, cy - h), (cx + w * 0.6, cy)], r)


# ---------------------------------------------------------------------------------------------
# The pictures.

def coin(size=256):
    pic = Picture(size, rgb("#E8A21F"))
    body = circle(0.0, 0.04, 0.88)
    pic.fill(body.moved(0.0, -0.07), rgb("#C47314"))
    pic.fill(body, vertical(rgb("#FFE066"), rgb("#F5B027"), 0.92, -0.84))
    pic.fill(body.band(0.03), rgb("#DC8E1A"))
    # The face sits lower than the raised rim: shaded at its top edge, lit at its bottom edge.
    face = circle(0.0, 0.04, 0.66)
    pic.fill(face.grow(0.03).moved(0.0, -0.02), rgb("#FFF1A8"))
    pic.fill(face.moved(0.0, 0.02), rgb("#D88B17"))
    pic.fill(face, vertical(rgb("#F4A623"), rgb("#FFCC3D"), 0.7, -0.62))
    mark = star(0.0, 0.03, 5, 0.44, 0.2, r=0.05)
    pic.fill(mark.moved(0.025, -0.04), rgb("#C97A12"))
    pic.fill(mark.moved(-0.015, 0.02), rgb("#FFF6C4"))
    pic.fill(mark, vertical(rgb("#FFEB85"), rgb("#FFC22E"), 0.5, -0.4))
    pic.fill(ellipse(-0.34, 0.5, 0.32, 0.16, degrees=35.0), rgb("#FFFFFF", 0.45),
             clip=body.grow(-0.05), soft=0.08)
    pic.fill(circle(0.5, -0.38, 0.06), rgb("#FFFFFF", 0.5), clip=body.grow(-0.05), soft=0.04)
    return pic


def subscriber(size=256):
    pic = Picture(size, rgb("#D92B2B"))
    body = rounded_box(0.0, 0.04, 0.9, 0.64, 0.28)
    raised(pic, body, rgb("#FF5A52"), rgb("#E42C2C"), rgb("#C81F26"), rgb("#9E1620"), shine=0.22)
    mark = play_triangle(0.04, 0.04, 0.3, 0.07)
    pic.fill(mark.moved(0.0, -0.04), rgb("#A3141C", 0.45))
    pic.fill(mark, WHITE)
    return pic


def play(size=256):
    pic = Picture(size, rgb("#3CB54A"))
    body = circle(0.0, 0.05, 0.86)
    raised(pic, body, rgb("#8BE46E"), rgb("#37B446"), rgb("#2C9A3C"), rgb("#1E7A33"), lip_drop=0.08,
           shine=0.3)
    mark = play_triangle(0.06, 0.05, 0.38, 0.08)
    pic.fill(mark.moved(0.0, -0.05), rgb("#1E7A33", 0.5))
    pic.fill(mark, WHITE)
    return pic


def camera_emblem(size=256):
    """The game's emblem on the scene-change curtain: a flat white camera, drawn without a button's
    raised rim, lip or shine so it does not look like something to press."""
    pic = Picture(size, WHITE)
    body = rounded_box(-0.12, -0.02, 0.62, 0.44, 0.14)
    finder = polygon([(0.5, 0.22), (0.92, 0.44), (0.92, -0.48), (0.5, -0.26)], r=0.06)
    pic.fill(body, WHITE)
    pic.fill(finder, WHITE)
    pic.fill(circle(-0.12, -0.02, 0.3), rgb("#FF6B81"))
    pic.fill(circle(-0.12, -0.02, 0.18), WHITE)
    pic.fill(circle(-0.52, 0.28, 0.07), rgb("#FF6B81"))
    return pic


def energy(size=256):
    pic = Picture(size, rgb("#F29A1F"))
    outline = [(-0.02, 0.88), (0.44, 0.88), (0.14, 0.24), (0.52, 0.24), (-0.2, -0.88), (-0.02, -0.12),
               (-0.44, -0.12)]
    bolt = polygon([(x * 0.9, y * 0.9 + 0.03) for x, y in outline], r=0.07)
    raised(pic, bolt, rgb("#FFEA6B"), rgb("#FFB624"), rgb("#F08E17"), rgb("#D56A12"), lip_drop=0.06,
           rim_width=0.04, shine=0.0)
    pic.fill(ellipse(-0.02, 0.52, 0.16, 0.42, degrees=-25.0), rgb("#FFFFFF", 0.4),
             clip=bolt.grow(-0.06), soft=0.06)
    return pic


def happiness(size=256):
    pic = Picture(size, rgb("#F5A623"))
    face = circle(0.0, 0.04, 0.86)
    raised(pic, face, rgb("#FFE36E"), rgb("#FFC233"), rgb("#F0A323"), rgb("#D9821A"), lip_drop=0.07,
           shine=0.0)
    pic.fill(ellipse(-0.3, 0.5, 0.3, 0.16, degrees=30.0), rgb("#FFFFFF", 0.4), clip=face.grow(-0.05),
             soft=0.08)
    dark = rgb("#5A3418")
    for side in (-1.0, 1.0):
        pic.fill(ellipse(0.3 * side, 0.2, 0.1, 0.15), dark)
        pic.fill(circle(0.3 * side + 0.035, 0.26, 0.035), WHITE)
        pic.fill(ellipse(0.56 * side, -0.12, 0.14, 0.09), rgb("#FF7F7F", 0.55), soft=0.05)
    mouth = (circle(0.0, -0.04, 0.5 - 0.05) & below(-0.1 - 0.05)).grow(0.05)
    pic.fill(mouth, dark)
    pic.fill(circle(0.0, -0.66, 0.24), rgb("#FF6F7E"), clip=mouth.grow(-0.035))
    return pic


def food(size=256):
    pic = Picture(size, rgb("#E8913A"))
    # A burger, bottom to top. Every layer gets its own darker lip.
    lift = 0.06
    bun_bottom = rounded_box(0.0, -0.58 + lift, 0.76, 0.17, 0.16)
    raised(pic, bun_bottom, rgb("#F7A94E"), rgb("#E08A34"), rgb("#C8702A"), rgb("#A9581F"),
           lip_drop=0.05, shine=0.0)
    patty = rounded_box(0.0, -0.33 + lift, 0.84, 0.14, 0.14)
    raised(pic, patty, rgb("#8A4E27"), rgb("#6B381B"), rgb("#572C15"), rgb("#43210F"), lip_drop=0.05,
           rim_width=0.03, shine=0.18)
    cheese = (rounded_box(0.0, -0.16 + lift, 0.88, 0.06, 0.04) |
              polygon([(-0.5, -0.14 + lift), (-0.24, -0.14 + lift), (-0.37, -0.36 + lift)], 0.035) |
              polygon([(0.18, -0.14 + lift), (0.44, -0.14 + lift), (0.31, -0.32 + lift)], 0.035))
    pic.fill(cheese.moved(0.0, -0.03), rgb("#E09A12"))
    pic.fill(cheese, rgb("#FFCB2F"))
    leaf = rounded_box(0.0, -0.03 + lift, 0.84, 0.06, 0.05)
    for k in range(9):
        leaf = leaf | circle(-0.8 + 0.2 * k, -0.08 + lift, 0.09)
    pic.fill(leaf.moved(0.0, -0.03), rgb("#3C9424"))
    pic.fill(leaf, vertical(rgb("#7CD64A"), rgb("#55B532"), 0.05 + lift, -0.17 + lift))
    r = 0.12
    dome = (ellipse(0.0, 0.06 + lift, 0.86 - r, 0.8 - r) & above(0.04 + lift + r)).grow(r)
    raised(pic, dome, rgb("#FFC266"), rgb("#F29A3E"), rgb("#D9802F"), rgb("#B8632A"), lip_drop=0.05,
           shine=0.0)
    pic.fill(ellipse(-0.32, 0.62 + lift, 0.3, 0.13, degrees=22.0), rgb("#FFFFFF", 0.4),
             clip=dome.grow(-0.05), soft=0.07)
    for x, y, deg in ((-0.44, 0.36, 30), (-0.12, 0.52, -15), (0.22, 0.58, 20), (0.5, 0.38, -30),
                      (0.08, 0.28, 10), (-0.2, 0.2, -25), (0.4, 0.16, 15)):
        seed = ellipse(x, y + lift, 0.065, 0.036, degrees=deg)
        pic.fill(seed.moved(0.0, -0.018), rgb("#D9802F"))
        pic.fill(seed, rgb("#FFF4DA"))
    return pic


def avatar(size=256):
    skin, skin_dark = rgb("#FFD2A6"), rgb("#F0AE80")
    pic = Picture(size, skin_dark)
    # Shoulders in a teal top, the head in front of them.
    shirt = rounded_box(0.0, -0.86, 0.66, 0.3, 0.3) & above(-0.97)
    pic.fill(shirt, vertical(rgb("#4FD1C5"), rgb("#2BA8A0"), -0.56, -0.97))
    pic.fill(shirt.band(0.03), rgb("#22928B"))
    pic.fill(rounded_box(0.0, -0.62, 0.16, 0.12, 0.08), skin_dark)
    for side in (-1.0, 1.0):
        ear = circle(0.6 * side, 0.06, 0.13)
        pic.fill(ear, skin_dark)
        pic.fill(circle(0.6 * side, 0.06, 0.07), rgb("#E39A6E"))
    head = ellipse(0.0, 0.1, 0.6, 0.64)
    pic.fill(head, vertical(skin, rgb("#FCC396"), 0.7, -0.54))
    pic.fill(head.band(0.03), rgb("#EDA878"))
    # Hair: a cap over the top of the head with a swept fringe.
    face = ellipse(0.1, -0.16, 0.6, 0.5, degrees=12.0)
    bangs = ellipse(-0.16, 0.32, 0.36, 0.15, degrees=-28.0) | ellipse(0.26, 0.38, 0.24, 0.11, degrees=24.0)
    hair = (((head.grow(0.06) & above(-0.04)) - face) | bangs) & head.grow(0.06)
    pic.fill(hair.moved(0.0, -0.03), rgb("#3A2216", 0.5))
    pic.fill(hair, vertical(rgb("#7A4A2C"), rgb("#5A341D"), 0.84, 0.0))
    pic.fill(ellipse(-0.2, 0.66, 0.26, 0.08, degrees=12.0), rgb("#FFFFFF", 0.28), clip=hair.grow(-0.03),
             soft=0.05)
    dark = rgb("#3B2618")
    for side in (-1.0, 1.0):
        pic.fill(ellipse(0.24 * side, -0.02, 0.075, 0.105), dark)
        pic.fill(circle(0.24 * side + 0.025, 0.02, 0.028), WHITE)
        pic.fill(ellipse(0.38 * side, -0.2, 0.1, 0.06), rgb("#FF8C8C", 0.5), soft=0.04)
    pic.fill(arc(0.0, -0.12, 0.2, 215.0, 325.0, 0.04), rgb("#9A4E34"))
    return pic


def sparkle(size=128):
    pic = Picture(size, WHITE)
    pic.fill(circle(0.0, 0.0, 0.36), rgb("#FFFFFF", 0.35), soft=0.5)
    pts = []
    for k in range(64):
        t = 2.0 * math.pi * k / 64
        c, s = math.cos(t), math.sin(t)
        pts.append((0.92 * math.copysign(abs(c) ** 2.4, c), 0.92 * math.copysign(abs(s) ** 2.4, s)))
    pic.fill(polygon(pts, 0.015), WHITE)
    return pic


# ---------------------------------------------------------------------------------------------
# The fridge menu: its foods and the buy button's two looks.

def food_apple(size=256):
    pic = Picture(size, rgb("#D8323A"))
    body = circle(-0.24, -0.06, 0.6) | circle(0.24, -0.06, 0.6) | ellipse(0.0, -0.36, 0.5, 0.5)
    raised(pic, body, rgb("#FF6B5E"), rgb("#E0303A"), rgb("#B8202C"), rgb("#8E1622"), lip_drop=0.06, shine=0.3)
    pic.fill(rounded_box(0.02, 0.62, 0.05, 0.2, 0.04), rgb("#6B3F1F"))
    leaf = ellipse(0.28, 0.66, 0.24, 0.11, degrees=28.0)
    pic.fill(leaf.moved(0.0, -0.03), rgb("#2E8A2A"))
    pic.fill(leaf, vertical(rgb("#8FE05A"), rgb("#4DB53A"), 0.78, 0.54))
    return pic


def food_donut(size=256):
    pic = Picture(size, rgb("#D9934A"))
    ring = circle(0.0, 0.0, 0.84) - circle(0.0, 0.0, 0.3)
    raised(pic, ring, rgb("#F2B46A"), rgb("#D98E45"), rgb("#B8702F"), rgb("#965826"), lip_drop=0.07, shine=0.0)
    icing = circle(0.0, 0.06, 0.72) - circle(0.0, 0.02, 0.38)
    pic.fill(icing.moved(0.0, -0.03), rgb("#D8517E"))
    pic.fill(icing, vertical(rgb("#FF9CC0"), rgb("#F06A9A"), 0.78, -0.66))
    for k, colour in enumerate(("#FFFFFF", "#FFE066", "#7FD8FF", "#9BE86E", "#FFFFFF", "#FFE066",
                                "#7FD8FF", "#9BE86E", "#FFFFFF")):
        t = 2.0 * math.pi * k / 9 + 0.3
        r = 0.55 if k % 2 == 0 else 0.5
        pic.fill(rounded_box(r * math.cos(t), 0.04 + r * math.sin(t), 0.06, 0.022, 0.02) if k % 3 else
                 ellipse(r * math.cos(t), 0.04 + r * math.sin(t), 0.07, 0.025, degrees=k * 40.0), rgb(colour))
    pic.fill(ellipse(-0.36, 0.46, 0.22, 0.1, degrees=35.0), rgb("#FFFFFF", 0.4), clip=icing, soft=0.06)
    return pic


def food_pizza(size=256):
    pic = Picture(size, rgb("#E8A040"))
    slice_ = polygon([(0.0, -0.86), (-0.7, 0.56), (0.7, 0.56)], r=0.08)
    raised(pic, slice_, rgb("#FFD466"), rgb("#F5B83A"), rgb("#D9962A"), rgb("#B8741F"), lip_drop=0.06, shine=0.0)
    crust = rounded_box(0.0, 0.62, 0.8, 0.14, 0.14)
    raised(pic, crust, rgb("#E8A85A"), rgb("#C9843A"), rgb("#A8682A"), rgb("#87511F"), lip_drop=0.05, shine=0.2)
    for x, y in ((-0.26, 0.24), (0.24, 0.3), (0.0, -0.12), (-0.06, 0.4), (0.12, -0.44)):
        pep = circle(x, y, 0.13)
        pic.fill(pep.moved(0.0, -0.025), rgb("#8E1E22"))
        pic.fill(pep, vertical(rgb("#F0584C"), rgb("#C8302E"), y + 0.13, y - 0.13))
    for x, y in ((0.3, -0.02), (-0.3, -0.02), (0.06, 0.12)):
        pic.fill(ellipse(x, y, 0.07, 0.04, degrees=30.0), rgb("#4DB53A"))
    return pic


def buy_button(top, bottom, rim, lip):
    def draw(size=256):
        pic = Picture(size, bottom)
        body = rounded_box(0.0, 0.05, 0.92, 0.55, 0.5)
        raised(pic, body, top, bottom, rim, lip, lip_drop=0.1, shine=0.25)
        return pic
    return draw


FRIDGE_MENU_SPRITES = {
    "food_apple": food_apple,
    "food_donut": food_donut,
    "food_pizza": food_pizza,
    "buy_active": buy_button(rgb("#7EE07A"), rgb("#3DBE6A"), rgb("#2EA457"), rgb("#1F7E40")),
    "buy_inactive": buy_button(rgb("#CFCBDA"), rgb("#A9A4B8"), rgb("#948FA4"), rgb("#77728A")),
}


SPRITES = {
    "coin": coin,
    "subscriber": subscriber,
    "food": food,
    "energy": energy,
    "happiness": happiness,
    "play": play,
    "camera_emblem": camera_emblem,
    "avatar": avatar,
    "sparkle": sparkle,
    **FRIDGE_MENU_SPRITES,
}


# ---------------------------------------------------------------------------------------------
# The furniture panels: a picture of each piece at each level (a richer look and more stars the
# higher the level) and the upgrade button's cost icons.

LEVEL_COLOURS = [  # card light, card base, rim, lip
    ("#9AD0F5", "#4EA8DE", "#3A86C8", "#2A5F97"),
    ("#D7B4FF", "#9B5DE5", "#7F3FD1", "#5A2A9E"),
    ("#FFE38A", "#F4B93A", "#D9961E", "#A86B10"),
]


def _bed_shape(level):
    frame = rounded_box(0.0, -0.28, 0.7, 0.16, 0.05)
    head = rounded_box(-0.62, -0.02, 0.08, 0.3 + 0.06 * level, 0.05)
    mattress = rounded_box(0.04, -0.08, 0.62, 0.08, 0.05)
    pillow = rounded_box(-0.4, 0.04, 0.16, 0.07, 0.05)
    return [(frame | head, "#7A4E3A"), (mattress, "#FFFFFF"), (pillow, "#E9ECEF"),
            (rounded_box(0.16, -0.02, 0.44, 0.06, 0.04), ["#5FA8D3", "#9B5DE5", "#F4A261"][level])]


def _desk_shape(level):
    top = rounded_box(0.0, -0.05, 0.72, 0.05, 0.03)
    legs = rounded_box(-0.62, -0.38, 0.05, 0.3, 0.02) | rounded_box(0.62, -0.38, 0.05, 0.3, 0.02)
    monitor = rounded_box(0.0, 0.3, 0.36, 0.22, 0.04)
    screen = rounded_box(0.0, 0.31, 0.3, 0.16, 0.03)
    parts = [(top | legs, ["#B08968", "#DDB892", "#2B2D42"][level]), (monitor, "#22223B"),
             (screen, ["#4EA8DE", "#72EFDD", "#B388FF"][level])]
    if level >= 1:
        parts.append((rounded_box(0.42, -0.38, 0.18, 0.28, 0.03), ["#9C6644", "#9C6644", "#3A3D5C"][level]))
    return parts


def _fridge_shape(level):
    w = 0.36 + 0.12 * level
    body = rounded_box(0.0, 0.0, w, 0.78, 0.1)
    line = rounded_box(0.0, 0.22, w - 0.04, 0.012, 0.01)
    handle = rounded_box(w - 0.12, 0.42, 0.03, 0.14, 0.02) | rounded_box(w - 0.12, -0.12, 0.03, 0.2, 0.02)
    return [(body, ["#F1FAEE", "#CDE7F0", "#B8C4CC"][level]), (line, "#6C8EA0"), (handle, "#264653")]


def _arcade_shape(level):
    cabinet = rounded_box(0.0, 0.0, 0.42, 0.8, 0.08)
    screen = rounded_box(0.0, 0.28, 0.3, 0.22, 0.04)
    panel = rounded_box(0.0, -0.12, 0.38, 0.07, 0.03)
    parts = [(cabinet, ["#7B2CBF", "#F72585", "#240046"][level]), (screen, "#80FFDB"), (panel, "#3C096C"),
             (circle(-0.14, -0.04, 0.07), "#FF006E")]
    if level >= 1:
        parts.append((rounded_box(0.0, 0.68, 0.4, 0.08, 0.03), "#FFD60A"))
    return parts


FURNITURE_SHAPES = {"bed": _bed_shape, "desk": _desk_shape, "fridge": _fridge_shape, "arcade": _arcade_shape}


def furniture_level(piece, level, size=256):
    light, base, rim, lip = (rgb(c) for c in LEVEL_COLOURS[level])
    pic = Picture(size, base)
    card = rounded_box(0.0, 0.03, 0.9, 0.9, 0.2)
    raised(pic, card, light, base, rim, lip, shine=0.2)
    for shape, colour in FURNITURE_SHAPES[piece](level):
        pic.fill(shape.moved(0.0, -0.03).moved(0.0, 0.08), rgb("#000000", 0.18))
        pic.fill(shape.moved(0.0, 0.08), rgb(colour))
    for k in range(level + 1):
        x = (k - level * 0.5) * 0.3
        mark = star(x, -0.66, 5, 0.13, 0.06, r=0.02)
        pic.fill(mark.moved(0.0, -0.02), rgb("#A86B10"))
        pic.fill(mark, rgb("#FFE066"))
    return pic


def cost_advert(size=256):
    pic = Picture(size, rgb("#3CB54A"))
    body = rounded_box(0.0, 0.04, 0.9, 0.66, 0.22)
    raised(pic, body, rgb("#8BE46E"), rgb("#37B446"), rgb("#2C9A3C"), rgb("#1E7A33"), shine=0.25)
    mark = play_triangle(0.05, 0.04, 0.32, 0.07)
    pic.fill(mark.moved(0.0, -0.04), rgb("#1E7A33", 0.5))
    pic.fill(mark, WHITE)
    return pic


def cost_disabled(size=256):
    pic = Picture(size, rgb("#8D99AE"))
    body = circle(0.0, 0.04, 0.86)
    raised(pic, body, rgb("#D5DBE3"), rgb("#9AA5B8"), rgb("#7D879A"), rgb("#5C6577"), shine=0.2)
    tick = polygon([(-0.42, 0.06), (-0.14, -0.24), (0.44, 0.36), (0.32, 0.48), (-0.14, 0.0), (-0.3, 0.18)],
                   r=0.04)
    pic.fill(tick, WHITE)
    return pic


def _level_picture(piece, level):
    return lambda: furniture_level(piece, level)


FURNITURE_SPRITES = {f"{piece}_level_{level}": _level_picture(piece, level)
                     for piece in FURNITURE_SHAPES for level in range(3)}
FURNITURE_SPRITES.update({"cost_advert": cost_advert, "cost_disabled": cost_disabled})
SPRITES.update(FURNITURE_SPRITES)


# ---------------------------------------------------------------------------------------------
# The PC shop: a small picture of each PC part at each level, on the furniture's level cards. Kept
# at 128 px, as the UI sheet holds every picture in memory.

PC_GLOW = ["#FF006E", "#FFBE0B", "#3A86FF", "#06D6A0"]


def _pc_monitor(level):
    w = 0.42 + 0.14 * level
    parts = [(rounded_box(0.0, -0.42, 0.05, 0.14, 0.02) | rounded_box(0.0, -0.54, 0.22, 0.03, 0.02), "#2B2D42"),
             (rounded_box(0.0, 0.08, w, 0.34, 0.05), "#22223B"),
             (rounded_box(0.0, 0.09, w - 0.06, 0.28, 0.04), ["#5C7A99", "#4EA8DE", "#B388FF"][level])]
    if level == 2:
        parts.append((rounded_box(0.0, 0.46, w, 0.025, 0.02), "#4CC9F0"))
    return parts


def _pc_keyboard(level):
    parts = [(rounded_box(0.0, -0.05, 0.7, 0.24, 0.06), ["#D9D9D9", "#2B2D42", "#111122"][level])]
    for row in range(3):
        colour = PC_GLOW[row] if level == 2 else ["#BFBFBF", "#4A4E69"][level]
        parts.append((rounded_box(0.0, 0.1 - row * 0.14, 0.6, 0.045, 0.02), colour))
    return parts


def _pc_mouse(level):
    parts = []
    if level >= 1:
        parts.append((rounded_box(0.0, -0.05, 0.62, 0.6, 0.08), ["#3A86FF", "#3A86FF", "#F72585"][level]))
    parts.append((ellipse(0.0, -0.05, 0.26, 0.42), ["#D9D9D9", "#2B2D42", "#111122"][level]))
    parts.append((rounded_box(0.0, 0.18, 0.03, 0.08, 0.02), ["#8D99AE", "#8D99AE", "#4CC9F0"][level]))
    return parts


def _pc_cpu(level):
    parts = [(rounded_box(0.0, 0.0, 0.34, 0.66, 0.06), ["#E8E2D0", "#2B2D42", "#111122"][level])]
    if level == 0:
        parts.append((rounded_box(0.0, 0.35, 0.22, 0.04, 0.02), "#B7B09C"))
    if level == 1:
        parts.append((rounded_box(0.0, 0.0, 0.03, 0.4, 0.02), "#4CC9F0"))
    if level == 2:
        parts += [(circle(0.0, 0.36 - k * 0.36, 0.13), PC_GLOW[k]) for k in range(3)]
    return parts


def _pc_webcam(level):
    parts = []
    if level == 2:
        parts.append((circle(0.0, 0.05, 0.6) - circle(0.0, 0.05, 0.44), "#FFF3C4"))
    parts += [(rounded_box(0.0, 0.05, 0.34, 0.2, 0.1), ["#3A3A3A", "#22223B", "#111122"][level]),
              (circle(0.0, 0.05, 0.12), "#0B0B14"), (circle(0.04, 0.09, 0.035), "#DDF3FF")]
    return parts


def _pc_headphone(level):
    band = arc(0.0, -0.05, 0.42, 0.0, 180.0, 0.08)
    cups = rounded_box(-0.42, -0.2, 0.12, 0.2, 0.08) | rounded_box(0.42, -0.2, 0.12, 0.2, 0.08)
    parts = [(band, ["#5C5C5C", "#22223B", "#111122"][level]), (cups, ["#3A3A3A", "#3A86FF", "#F72585"][level])]
    if level == 2:
        parts.append((circle(-0.42, -0.2, 0.06) | circle(0.42, -0.2, 0.06), "#4CC9F0"))
    return parts


PC_SHAPES = {"monitor": _pc_monitor, "keyboard": _pc_keyboard, "mouse": _pc_mouse, "cpu": _pc_cpu,
             "webcam": _pc_webcam, "headphone": _pc_headphone}


def pc_part_level(part_name, level, size=128):
    light, base, rim, lip = (rgb(c) for c in LEVEL_COLOURS[level])
    pic = Picture(size, base)
    raised(pic, rounded_box(0.0, 0.03, 0.9, 0.9, 0.2), light, base, rim, lip, shine=0.2)
    for shape, colour in PC_SHAPES[part_name](level):
        pic.fill(shape.moved(0.0, 0.05), rgb("#000000", 0.18))
        pic.fill(shape.moved(0.0, 0.08), rgb(colour))
    for k in range(level + 1):
        pic.fill(star((k - level * 0.5) * 0.3, -0.7, 5, 0.12, 0.055, r=0.02), rgb("#FFE066"))
    return pic


def _pc_picture(part_name, level):
    return lambda: pc_part_level(part_name, level)


SPRITES.update({f"pc_{part_name}_level_{level}": _pc_picture(part_name, level)
                for part_name in PC_SHAPES for level in range(3)})


# ---------------------------------------------------------------------------------------------
# The editing game: a clip of each colour on its button (a camera, a music note, a title card), the
# timeline slot that waits for it (a faint dashed tile of the colour) and the slot once filled (the
# clip on a strip of film), the slots' outline and the thumbnail of a video without a banner.

EDIT_COLOURS = {  # light, base, rim, lip
    "blue": ("#8CC0FF", "#3A86FF", "#2B6CD4", "#1F4E9E"),
    "green": ("#8BE8A0", "#2FB86A", "#23985A", "#186F40"),
    "red": ("#FF8A8A", "#E63946", "#C42A38", "#8E1B27"),
}


def _edit_glyph(kind, scale=1.0, dy=0.0):
    def at(x, y):
        return x * scale, y * scale + dy

    if kind == "blue":  # a camera
        body = rounded_box(*at(-0.1, 0.0), 0.42 * scale, 0.3 * scale, 0.1 * scale)
        lens = polygon([at(0.36, 0.08), at(0.62, 0.26), at(0.62, -0.26), at(0.36, -0.08)], r=0.05 * scale)
        return (body | lens) - circle(*at(-0.1, 0.0), 0.14 * scale) | circle(*at(-0.1, 0.0), 0.07 * scale)
    if kind == "green":  # a music note with two heads
        heads = ellipse(*at(-0.3, -0.34), 0.17 * scale, 0.12 * scale, -20.0) | \
            ellipse(*at(0.3, -0.22), 0.17 * scale, 0.12 * scale, -20.0)
        stems = rounded_box(*at(-0.17, 0.06), 0.045 * scale, 0.4 * scale, 0.02 * scale) | \
            rounded_box(*at(0.43, 0.18), 0.045 * scale, 0.4 * scale, 0.02 * scale)
        beam = polygon([at(-0.215, 0.46), at(0.475, 0.58), at(0.475, 0.4), at(-0.215, 0.28)], r=0.02 * scale)
        return heads | stems | beam
    # red: a title card, a big T over two lines of text
    letter = rounded_box(*at(0.0, 0.36), 0.4 * scale, 0.08 * scale, 0.03 * scale) | \
        rounded_box(*at(0.0, 0.1), 0.085 * scale, 0.3 * scale, 0.03 * scale)
    lines = rounded_box(*at(0.0, -0.34), 0.46 * scale, 0.045 * scale, 0.04 * scale) | \
        rounded_box(*at(-0.12, -0.5), 0.34 * scale, 0.045 * scale, 0.04 * scale)
    return letter | lines


def edit_clip(kind, size=128):
    light, base, rim, lip = (rgb(c) for c in EDIT_COLOURS[kind])
    pic = Picture(size, base)
    raised(pic, rounded_box(0.0, 0.04, 0.88, 0.86, 0.26), light, base, rim, lip, shine=0.22)
    glyph = _edit_glyph(kind, 0.95, 0.04)
    pic.fill(glyph.moved(0.0, -0.04), rgb(EDIT_COLOURS[kind][3], 0.55))
    pic.fill(glyph, WHITE)
    return pic


def edit_slot_empty(kind, size=128):
    pic = Picture(size, rgb(EDIT_COLOURS[kind][1]))
    pic.fill(rounded_box(0.0, 0.0, 0.86, 0.86, 0.22), rgb(EDIT_COLOURS[kind][1], 0.22))
    # Dashes along the four sides, the corners left open.
    dash = rgb(EDIT_COLOURS[kind][0], 0.85)
    for k in range(4):
        t = -0.45 + k * 0.3
        for piece in (rounded_box(t, 0.8, 0.09, 0.045, 0.03), rounded_box(t, -0.8, 0.09, 0.045, 0.03),
                      rounded_box(0.8, t, 0.045, 0.09, 0.03), rounded_box(-0.8, t, 0.045, 0.09, 0.03)):
            pic.fill(piece, dash)
    pic.fill(_edit_glyph(kind, 0.62, 0.0), rgb(EDIT_COLOURS[kind][0], 0.45))
    return pic


def edit_slot_full(kind, size=128):
    light, base, rim, lip = (rgb(c) for c in EDIT_COLOURS[kind])
    pic = Picture(size, base)
    film = rounded_box(0.0, 0.0, 0.92, 0.9, 0.16)
    raised(pic, film, light, base, rim, lip, lip_drop=0.0, shine=0.18)
    # Sprocket holes along the top and bottom edges: a clip laid on the timeline.
    for k in range(5):
        x = -0.64 + k * 0.32
        for y in (0.72, -0.72):
            pic.fill(rounded_box(x, y, 0.075, 0.06, 0.03), rgb("#FFFFFF", 0.8))
    glyph = _edit_glyph(kind, 0.7, 0.0)
    pic.fill(glyph.moved(0.0, -0.03), rgb(EDIT_COLOURS[kind][3], 0.55))
    pic.fill(glyph, WHITE)
    return pic


def edit_slot_outline(size=128):
    pic = Picture(size, rgb("#FFFFFF"))
    pic.fill(rounded_box(0.0, 0.0, 0.97, 0.97, 0.26).band(0.06), rgb("#FFFFFF", 0.9))
    return pic


def _edit_picture(draw, kind):
    return lambda: draw(kind)


EDIT_SPRITES = {f"edit_{name}_{kind}": _edit_picture(draw, kind) for kind in EDIT_COLOURS
                for name, draw in (("clip", edit_clip), ("slot_empty", edit_slot_empty),
                                   ("slot_full", edit_slot_full))}
EDIT_SPRITES.update({"edit_slot_outline": edit_slot_outline})
SPRITES.update(EDIT_SPRITES)


# The desk's video catalogue: a picture per video theme, wide banners for the editing and comment
# games, and the padlock and pencil of the catalogue card.

def _video_pictures():
    themes = {  # theme: (light, base, rim, lip) of its card
        "cooking": ("#FFC27A", "#FF8C42", "#E8702A", "#B9531C"),
        "gaming": ("#C9A7FF", "#8A5CF6", "#6F3FE0", "#4E27A8"),
        "travel": ("#9FE6FF", "#38B6FF", "#1E96DE", "#1670A8"),
        "unboxing": ("#8EF0D0", "#2EC4A0", "#1FA586", "#157A63"),
        "music": ("#FFA8D2", "#F2559D", "#D93D85", "#A82A66"),
        "science": ("#B8F27A", "#5BC236", "#45A128", "#31781C"),
    }

    def pan(pic, cx, cy, s):
        pic.fill(rounded_box(cx + 0.62 * s, cy - 0.06 * s, 0.36 * s, 0.08 * s, 0.07 * s), rgb("#5A3A22"))
        pan_body = circle(cx - 0.1 * s, cy, 0.56 * s)
        pic.fill(pan_body.moved(0.0, -0.05 * s), rgb("#1E1E2A"))
        pic.fill(pan_body, vertical(rgb("#5C5F73"), rgb("#34364A"), cy + 0.56 * s, cy - 0.56 * s))
        pic.fill(circle(cx - 0.1 * s, cy, 0.44 * s), rgb("#2A2C3C"))
        white = ellipse(cx - 0.14 * s, cy + 0.02 * s, 0.34 * s, 0.28 * s, degrees=-15.0) | \
            circle(cx + 0.06 * s, cy - 0.12 * s, 0.18 * s)
        pic.fill(white, WHITE)
        pic.fill(circle(cx - 0.1 * s, cy + 0.0 * s, 0.13 * s), vertical(rgb("#FFE066"), rgb("#FFAA1F"),
                                                                       cy + 0.13 * s, cy - 0.13 * s))
        pic.fill(circle(cx - 0.14 * s, cy + 0.05 * s, 0.04 * s), rgb("#FFFFFF", 0.8))
        for k in range(3):
            x, y = cx + (k - 1) * 0.22 * s - 0.1 * s, cy + 0.64 * s
            wisp = arc(x - 0.07 * s, y, 0.08 * s, -70.0, 70.0, 0.032 * s) | \
                arc(x + 0.07 * s, y + 0.15 * s, 0.08 * s, 110.0, 250.0, 0.032 * s)
            pic.fill(wisp, rgb("#FFFFFF", 0.8))

    def gamepad(pic, cx, cy, s):
        body = rounded_box(cx, cy + 0.05 * s, 0.62 * s, 0.3 * s, 0.26 * s) | \
            circle(cx - 0.46 * s, cy - 0.2 * s, 0.24 * s) | circle(cx + 0.46 * s, cy - 0.2 * s, 0.24 * s)
        pic.fill(body.moved(0.0, -0.06 * s), rgb("#15131F"))
        pic.fill(body, vertical(rgb("#4A4660"), rgb("#2A2740"), cy + 0.35 * s, cy - 0.44 * s))
        cross = rounded_box(cx - 0.36 * s, cy + 0.02 * s, 0.16 * s, 0.05 * s, 0.02 * s) | \
            rounded_box(cx - 0.36 * s, cy + 0.02 * s, 0.05 * s, 0.16 * s, 0.02 * s)
        pic.fill(cross, rgb("#E6E4F0"))
        for (dx, dy), colour in (((0.36, 0.14), "#FFD166"), ((0.24, 0.02), "#3DBE6A"), ((0.48, 0.02), "#E85D75"),
                                 ((0.36, -0.1), "#4EA8DE")):
            pic.fill(circle(cx + dx * s, cy + dy * s, 0.07 * s), rgb(colour))
        pic.fill(ellipse(cx - 0.2 * s, cy + 0.26 * s, 0.3 * s, 0.06 * s), rgb("#FFFFFF", 0.18), clip=body)

    def mountains(pic, cx, cy, s):
        pic.fill(circle(cx + 0.36 * s, cy + 0.36 * s, 0.24 * s), vertical(rgb("#FFF3A0"), rgb("#FFC233"),
                                                                         cy + 0.6 * s, cy + 0.12 * s))
        back = polygon([(cx - 0.1 * s, cy - 0.5 * s), (cx + 0.34 * s, cy + 0.2 * s), (cx + 0.8 * s, cy - 0.5 * s)],
                       0.03 * s)
        pic.fill(back, rgb("#2F7A6B"))
        front = polygon([(cx - 0.8 * s, cy - 0.5 * s), (cx - 0.22 * s, cy + 0.46 * s), (cx + 0.36 * s, cy - 0.5 * s)],
                        0.03 * s)
        pic.fill(front, vertical(rgb("#5CC48A"), rgb("#2E8F5E"), cy + 0.46 * s, cy - 0.5 * s))
        snow = front & above(cy + 0.2 * s)
        pic.fill(snow, WHITE)
        cloud = circle(cx - 0.42 * s, cy + 0.5 * s, 0.12 * s) | circle(cx - 0.28 * s, cy + 0.56 * s, 0.15 * s) | \
            circle(cx - 0.12 * s, cy + 0.5 * s, 0.11 * s)
        pic.fill(cloud, rgb("#FFFFFF", 0.92))
        pic.fill(rounded_box(cx, cy - 0.58 * s, 0.84 * s, 0.08 * s, 0.04 * s), rgb("#2E8F5E"))

    def parcel(pic, cx, cy, s):
        box = rounded_box(cx, cy - 0.2 * s, 0.5 * s, 0.36 * s, 0.05 * s)
        raised(pic, box, rgb("#E8B77A"), rgb("#C98E4E"), rgb("#A9713A"), rgb("#7D522A"), lip_drop=0.05 * s,
               shine=0.0)
        for side in (-1.0, 1.0):
            flap = polygon([(cx + side * 0.5 * s, cy + 0.16 * s), (cx + side * 0.04 * s, cy + 0.16 * s),
                            (cx + side * 0.16 * s, cy + 0.4 * s), (cx + side * 0.66 * s, cy + 0.36 * s)], 0.02 * s)
            pic.fill(flap, rgb("#DDA865"))
        pic.fill(rounded_box(cx, cy - 0.2 * s, 0.09 * s, 0.36 * s, 0.02 * s), rgb("#F2D3A0"))
        for (dx, dy, r) in ((0.0, 0.66, 0.16), (-0.44, 0.62, 0.1), (0.46, 0.7, 0.12)):
            mark = star(cx + dx * s, cy + dy * s, 4, r * s, r * 0.36 * s, r=0.01 * s)
            pic.fill(mark, rgb("#FFF6C4"))

    def note(pic, cx, cy, s):
        beam = polygon([(cx - 0.22 * s, cy + 0.5 * s), (cx + 0.5 * s, cy + 0.62 * s), (cx + 0.5 * s, cy + 0.44 * s),
                        (cx - 0.22 * s, cy + 0.32 * s)], 0.02 * s)
        stems = rounded_box(cx - 0.18 * s, cy + 0.02 * s, 0.05 * s, 0.46 * s, 0.03 * s) | \
            rounded_box(cx + 0.46 * s, cy + 0.1 * s, 0.05 * s, 0.46 * s, 0.03 * s)
        heads = ellipse(cx - 0.34 * s, cy - 0.42 * s, 0.2 * s, 0.15 * s, degrees=20.0) | \
            ellipse(cx + 0.3 * s, cy - 0.34 * s, 0.2 * s, 0.15 * s, degrees=20.0)
        shape = beam | stems | heads
        pic.fill(shape.moved(0.02 * s, -0.05 * s), rgb("#7A1F4A", 0.6))
        pic.fill(shape, WHITE)
        for (dx, dy) in ((-0.6, 0.3), (0.7, -0.1)):
            pic.fill(star(cx + dx * s, cy + dy * s, 4, 0.1 * s, 0.035 * s), rgb("#FFE066"))

    def flask(pic, cx, cy, s):
        glass = polygon([(cx - 0.14 * s, cy + 0.5 * s), (cx + 0.14 * s, cy + 0.5 * s), (cx + 0.14 * s, cy + 0.12 * s),
                         (cx + 0.52 * s, cy - 0.5 * s), (cx - 0.52 * s, cy - 0.5 * s), (cx - 0.14 * s, cy + 0.12 * s)],
                        0.08 * s)
        pic.fill(glass.moved(0.0, -0.05 * s), rgb("#1D4A2A", 0.5))
        pic.fill(glass, rgb("#EAF8FF", 0.9))
        pic.fill(glass & below(cy - 0.12 * s), vertical(rgb("#7CF0FF"), rgb("#2FA8E0"), cy - 0.12 * s, cy - 0.58 * s),
                 clip=glass.grow(-0.05 * s))
        pic.fill(rounded_box(cx, cy + 0.58 * s, 0.24 * s, 0.06 * s, 0.04 * s), rgb("#3A3A52"))
        for (dx, dy, r) in ((-0.12, -0.3, 0.06), (0.16, -0.38, 0.045), (0.0, 0.2, 0.05), (0.1, 0.4, 0.035),
                            (-0.06, 0.7, 0.07), (0.14, 0.86, 0.05)):
            pic.fill(circle(cx + dx * s, cy + dy * s, r * s), rgb("#FFFFFF", 0.85))

    emblems = {"cooking": pan, "gaming": gamepad, "travel": mountains, "unboxing": parcel, "music": note,
               "science": flask}

    def picture(theme, size=192):
        light, base, rim, lip = (rgb(c) for c in themes[theme])
        pic = Picture(size, base)
        card = rounded_box(0.0, 0.03, 0.94, 0.94, 0.22)
        raised(pic, card, light, base, rim, lip, shine=0.18)
        # A soft pattern of dots, then the theme's emblem.
        for k in range(7):
            t = 1.7 * k + 0.4
            pic.fill(circle(0.72 * math.cos(t), 0.03 + 0.72 * math.sin(t), 0.08 + 0.02 * (k % 3)),
                     rgb("#FFFFFF", 0.14), clip=card.grow(-0.04))
        emblems[theme](pic, 0.0, -0.02, 0.8)
        return pic

    class Banner(Picture):
        """A wide picture: drawn on a square, only the middle band of rows is written."""

        def __init__(self, width, height, bleed):
            super().__init__(width, bleed)
            self.rows = height

        def png(self):
            size, skip = self.size, (self.size - self.rows) // 2
            full = Picture.png(self)
            raw = zlib.decompress(full[33 + 8:full.rfind(b"IEND") - 8])
            stride = 1 + size * 4
            band = raw[skip * stride:(skip + self.rows) * stride]
            header = struct.pack(">IIBBBBB", size, self.rows, 8, 6, 0, 0, 0)
            return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) +
                    _chunk(b"IDAT", zlib.compress(band, 9)) + _chunk(b"IEND", b""))

    def banner(theme, width=384, height=144):
        light, base, rim, lip = (rgb(c) for c in themes[theme])
        pic = Banner(width, height, base)
        half = height / width  # the band's half height, in picture units
        strip = rounded_box(0.0, 0.0, 0.97, half - 0.03, 0.1)
        pic.fill(strip.moved(0.0, -0.02), lip)
        pic.fill(strip, vertical(light, base, half, -half))
        pic.fill(strip.band(0.012), rim)
        for k in range(12):
            x = -0.2 + 0.1 * k
            pic.fill(circle(x, (0.18 if k % 2 else -0.16) * half * 2.0, 0.025 + 0.01 * (k % 3)),
                     rgb("#FFFFFF", 0.22), clip=strip)
        pic.fill(ellipse(0.35, half * 0.55, 0.6, 0.05), rgb("#FFFFFF", 0.22), clip=strip, soft=0.03)
        emblems[theme](pic, -0.64, -0.01, half * 0.85)
        return pic

    def lock(size=128):
        pic = Picture(size, rgb("#F4B93A"))
        pic.fill(arc(0.0, 0.18, 0.36, 0.0, 180.0, 0.1).moved(0.0, -0.04), rgb("#5C6577"))
        pic.fill(arc(0.0, 0.18, 0.36, 0.0, 180.0, 0.1), vertical(rgb("#E6EAF0"), rgb("#9AA5B8"), 0.64, 0.1))
        body = rounded_box(0.0, -0.3, 0.62, 0.48, 0.14)
        raised(pic, body, rgb("#FFE38A"), rgb("#F4B93A"), rgb("#D9961E"), rgb("#A86B10"), lip_drop=0.07, shine=0.3)
        hole = circle(0.0, -0.2, 0.12) | polygon([(-0.06, -0.24), (0.06, -0.24), (0.09, -0.56), (-0.09, -0.56)],
                                                 0.02)
        pic.fill(hole, rgb("#7A4C0C"))
        return pic

    def pencil(size=128):
        pic = Picture(size, rgb("#E85D75"))
        button = circle(0.0, 0.04, 0.9)
        raised(pic, button, rgb("#FF9AAE"), rgb("#E85D75"), rgb("#CF4661"), rgb("#A8324A"), lip_drop=0.07,
               shine=0.25)
        c, s = math.cos(math.radians(45.0)), math.sin(math.radians(45.0))

        def turned(points):
            return [(x * c - y * s, 0.04 + x * s + y * c) for x, y in points]

        body = polygon(turned([(-0.36, -0.12), (0.38, -0.12), (0.38, 0.12), (-0.36, 0.12)]), 0.02)
        tip = polygon(turned([(-0.36, -0.12), (-0.36, 0.12), (-0.6, 0.0)]), 0.02)
        lead = polygon(turned([(-0.52, -0.04), (-0.52, 0.04), (-0.6, 0.0)]), 0.01)
        rubber = polygon(turned([(0.38, -0.12), (0.56, -0.12), (0.56, 0.12), (0.38, 0.12)]), 0.04)
        shade = body | tip | rubber
        pic.fill(shade.moved(0.0, -0.05), rgb("#8E2438", 0.5))
        pic.fill(body, rgb("#FFD166"))
        pic.fill(polygon(turned([(-0.36, 0.0), (0.38, 0.0), (0.38, 0.12), (-0.36, 0.12)]), 0.0), rgb("#FFE38A"))
        pic.fill(tip, rgb("#F7D9B0"))
        pic.fill(lead, rgb("#2D2A4A"))
        pic.fill(rubber, rgb("#FF8FA3"))
        pic.fill(polygon(turned([(0.32, -0.13), (0.4, -0.13), (0.4, 0.13), (0.32, 0.13)]), 0.0), rgb("#C7CCD6"))
        return pic

    def channel(pic, cx, cy, s):
        badge = circle(cx, cy, 0.5 * s)
        pic.fill(badge.moved(0.0, -0.05 * s), rgb("#000000", 0.3))
        pic.fill(badge, rgb("#E85D75"))
        pic.fill(play_triangle(cx + 0.05 * s, cy, 0.22 * s, 0.04 * s), WHITE)

    # The banner of a video without one of its own, for the editing and comment games: the channel's
    # play badge on the catalogue's purple.
    themes["default"] = ("#8C7BD9", "#5B4B9A", "#4A3C85", "#2D2A4A")
    emblems["default"] = channel
    pictures = {f"video_{theme}": (lambda theme=theme: picture(theme)) for theme in themes if theme != "default"}
    pictures.update({f"banner_{theme}": (lambda theme=theme: banner(theme))
                     for theme in themes if theme != "unboxing"})
    pictures.update({"video_lock": lock, "video_pencil": pencil})
    return pictures


SPRITES.update(_video_pictures())


# The comment game: white glyphs for its green Like and red Delete buttons, and the thumbnail of a
# video without a banner.

def comment_sprites():
    glyph = vertical(rgb("#FFFFFF"), rgb("#E4E2EE"), 0.9, -0.9)
    shade = rgb("#000000", 0.22)

    def like(size=128):
        pic = Picture(size, WHITE)
        cuff = rounded_box(-0.64, -0.3, 0.17, 0.44, 0.07)
        fist = rounded_box(0.12, -0.3, 0.5, 0.44, 0.2)
        thumb = ellipse(-0.1, 0.36, 0.17, 0.46, degrees=-18.0)
        hand = fist | thumb
        for shape in (cuff, hand):
            pic.fill(shape.moved(0.0, -0.07), shade)
            pic.fill(shape, glyph)
        for y in (-0.02, -0.3, -0.58):
            pic.fill(rounded_box(0.42, y, 0.2, 0.022, 0.02), rgb("#B9B5CC"))
        pic.fill(rounded_box(-0.64, 0.02, 0.05, 0.05, 0.05), rgb("#B9B5CC"))
        return pic

    def delete(size=128):
        pic = Picture(size, WHITE)
        handle = rounded_box(0.0, 0.66, 0.2, 0.1, 0.06) - rounded_box(0.0, 0.62, 0.11, 0.05, 0.03)
        lid = rounded_box(0.0, 0.5, 0.66, 0.09, 0.06)
        slots = rounded_box(-0.22, -0.24, 0.05, 0.4, 0.05)
        for x in (0.0, 0.22):
            slots = slots | rounded_box(x, -0.24, 0.05, 0.4, 0.05)
        body = polygon([(-0.52, 0.34), (0.52, 0.34), (0.42, -0.84), (-0.42, -0.84)], 0.06) - slots
        for shape in (handle | lid, body):
            pic.fill(shape.moved(0.0, -0.07), shade)
            pic.fill(shape, glyph)
        return pic

    return {"comment_like": like, "comment_delete": delete}


SPRITES.update(comment_sprites())


# The recording game's bubbles: a glossy disc with a white mark, green and teal for the good marks,
# red for the bad one. Drawn in the 3D view facing the camera, so they keep a clear, thick outline.

def recording_bubble(mark, size=256):
    good = mark != "thumbs_down"
    light, base, rim = (("#8EF0B0", "#1FBF8F", "#13916C") if mark in ("thumbs_up", "star") else
                        ("#8FF3EA", "#19B5B0", "#0E8A8C") if good else ("#FF8A80", "#E5383B", "#A4161A"))
    pic = Picture(size, rgb(base))
    disc = circle(0.0, 0.0, 0.94)
    pic.fill(disc, vertical(rgb(light), rgb(base), 0.94, -0.94))
    pic.fill(disc.band(0.07), rgb(rim))
    pic.fill(circle(0.0, 0.0, 0.86).band(0.03), rgb("#FFFFFF", 0.35))

    def flipped(shape):
        d = shape.d
        x0, y0, x1, y1 = shape.bounds
        return Shape(lambda x, y: d(x, -y), (x0, -y1, x1, -y0))

    if mark in ("thumbs_up", "thumbs_down"):
        fist = rounded_box(0.1, -0.2, 0.3, 0.3, 0.12)
        thumb = polygon([(-0.16, -0.02), (0.04, -0.02), (0.02, 0.5), (-0.12, 0.52)], 0.09)
        cuff = rounded_box(-0.38, -0.2, 0.12, 0.34, 0.05)
        hand = fist | thumb
        lines = (rounded_box(0.24, -0.06, 0.17, 0.018, 0.018) | rounded_box(0.24, -0.2, 0.17, 0.018, 0.018) |
                 rounded_box(0.24, -0.34, 0.17, 0.018, 0.018))
        if not good:
            hand, cuff, lines = flipped(hand), flipped(cuff), flipped(lines)
        shapes = [(hand, WHITE), (cuff, WHITE), (lines, rgb(base))]
    elif mark == "heart":
        # Two lobes and the point below, its sides tangent to the lobes.
        cx, cy, r, tip = 0.235, 0.14, 0.28, -0.56
        dist = math.hypot(cx, cy - tip)
        turn = math.atan2(cy - tip, cx) - math.asin(r / dist)
        reach = math.sqrt(dist * dist - r * r)
        side = (reach * math.cos(turn), tip + reach * math.sin(turn))
        heart = (circle(-cx, cy, r) | circle(cx, cy, r) |
                 polygon([(-side[0], side[1]), (0.0, cy), (side[0], side[1]), (0.0, tip)]))
        shapes = [(heart, WHITE)]
    elif mark == "star":
        shapes = [(star(0.0, 0.02, 5, 0.6, 0.27, r=0.05), WHITE)]
    else:
        face = circle(0.0, 0.0, 0.58)
        eyes = ellipse(-0.2, 0.16, 0.07, 0.11) | ellipse(0.2, 0.16, 0.07, 0.11)
        smile = arc(0.0, 0.04, 0.34, 205.0, 335.0, 0.06)
        shapes = [(face, WHITE), (eyes, rgb(rim)), (smile, rgb(rim))]
    for shape, paint in shapes:
        pic.fill(shape.moved(0.0, -0.05), rgb("#000000", 0.2), soft=0.02)
    for shape, paint in shapes:
        pic.fill(shape, paint)
    pic.fill(ellipse(-0.4, 0.52, 0.26, 0.13, degrees=35.0), rgb("#FFFFFF", 0.55), clip=disc, soft=0.06)
    return pic


SPRITES.update({f"bubble_{mark}": (lambda mark=mark: recording_bubble(mark))
                for mark in ("thumbs_up", "heart", "star", "smile", "thumbs_down")})


def tutorial_hand(size=256):
    """The repair game's hint: a hand pointing up with its fingertip on a press ring."""
    pic = Picture(size, rgb("#F4C7A1"))
    ring = circle(-0.2, 0.58, 0.3).band(0.05)
    finger = rounded_box(-0.2, 0.22, 0.12, 0.4, 0.12)
    palm = rounded_box(0.08, -0.38, 0.42, 0.38, 0.18)
    knuckles = rounded_box(0.18, -0.05, 0.1, 0.16, 0.1) | rounded_box(0.4, -0.1, 0.1, 0.14, 0.1)
    hand = finger | palm | knuckles
    pic.fill(ring, rgb("#FFFFFF", 0.8))
    pic.fill(hand.moved(0.03, -0.04), rgb("#000000", 0.25), soft=0.03)
    pic.fill(hand.grow(0.04), rgb("#5A3A22"))
    pic.fill(hand, vertical(rgb("#FFE0C2"), rgb("#F2B487"), 0.7, -0.8))
    return pic


SPRITES["tutorial_hand"] = tutorial_hand


# The tutorials' target indicator. The icon turns toward its target while on screen too, so the
# on-screen marker is round and reads the same at any angle; the off-screen arrow points left at
# rotation 0, the way TargetIndicatorUpgradeAbles::RotateTowardTarget turns it onto the target.

INDICATOR = ("#FFE39A", "#FFC23D", "#E89A12", "#B8720B")  # light, base, rim, lip


def indicator_here(size=128):
    """A gold target ring with a light outline: the place to walk to."""
    light, base, rim, lip = (rgb(c) for c in INDICATOR)
    pic = Picture(size, rgb(INDICATOR[1]))
    outline = circle(0.0, 0.03, 0.92)
    pic.fill(outline.moved(0.0, -0.05), rgb("#000000", 0.3), soft=0.03)
    pic.fill(outline, WHITE)
    body = circle(0.0, 0.03, 0.76)
    raised(pic, body, light, base, rim, lip, lip_drop=0.0, rim_width=0.05, shine=0.0)
    pic.fill(circle(0.0, 0.03, 0.44).band(0.13), WHITE)
    pic.fill(circle(0.0, 0.03, 0.17), rgb("#FFFFFF"))
    pic.fill(ellipse(-0.3, 0.42, 0.26, 0.12, degrees=35.0), rgb("#FFFFFF", 0.5), clip=body, soft=0.05)
    return pic


def indicator_arrow(size=128):
    """A bold gold arrow with a light outline, pointing left."""
    light, base, rim, lip = (rgb(c) for c in INDICATOR)
    pic = Picture(size, rgb(INDICATOR[1]))
    arrow = polygon([(-0.72, 0.0), (0.0, 0.62), (0.0, 0.26), (0.62, 0.26), (0.62, -0.26), (0.0, -0.26),
                     (0.0, -0.62)], r=0.08)
    pic.fill(arrow.grow(0.1).moved(0.0, -0.05), rgb("#000000", 0.3), soft=0.03)
    pic.fill(arrow.grow(0.1), WHITE)
    raised(pic, arrow, light, base, rim, lip, lip_drop=0.0, rim_width=0.05, shine=0.0)
    pic.fill(ellipse(-0.05, 0.22, 0.3, 0.1), rgb("#FFFFFF", 0.45), clip=arrow.grow(-0.06), soft=0.05)
    return pic


SPRITES["indicator_here"] = indicator_here
SPRITES["indicator_arrow"] = indicator_arrow

def _write(job):
    name, folder = job
    data = SPRITES[name]().png()
    (folder / (name + ".png")).write_bytes(data)
    return folder / (name + ".png"), len(data)


def main(argv):
    parser = argparse.ArgumentParser(description="Draws the game's UI pictures.")
    parser.add_argument("names", nargs="*", help="pictures to draw (default: every one)")
    parser.add_argument("--out", type=pathlib.Path, default=ASSETS,
                        help="folder written in place of assets/ (default: the repository's assets/)")
    args = parser.parse_args(argv[1:])
    names = args.names or list(SPRITES)
    unknown = [n for n in names if n not in SPRITES]
    if unknown:
        print("unknown sprite(s): " + ", ".join(unknown) + "; known: " + ", ".join(SPRITES),
              file=sys.stderr)
        return 2
    folder = args.out / "sprites"
    folder.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        for path, length in pool.map(_write, [(name, folder) for name in names]):
            print(f"{path} ({length} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

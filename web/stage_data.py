#!/usr/bin/env python3
"""Copies the game's assets into the folder the page's .data file is packed from, with every PNG
recompressed by zopflipng where that makes it smaller and leaves every pixel as it was.

Usage: stage_data.py ASSETS_DIR STAGE_DIR

Only pictures newer than their staged copy are redone; staged files whose source is gone are removed.
"""
import argparse
import concurrent.futures
import os
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

# stbi_load(..., 4) reads every colour type to RGBA, so only the decoded pixels must match.
_CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


class PngError(Exception):
    pass


def _chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise PngError("not a PNG")
    pos = 8
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def rgba_pixels(data):
    """The picture as (width, height, RGBA bytes); 8-bit, non-interlaced PNGs only."""
    header = None
    palette = b""
    transparency = b""
    packed = bytearray()
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            transparency = body
        elif kind == b"IDAT":
            packed += body
    if header is None:
        raise PngError("no IHDR")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or interlace != 0 or colour not in _CHANNELS:
        raise PngError(f"unsupported PNG (depth {depth}, colour type {colour}, interlace {interlace})")
    channels = _CHANNELS[colour]
    stride = width * channels
    raw = zlib.decompress(bytes(packed))
    rows = []
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                row[i] = (row[i] + _paeth(left, up, corner)) & 0xFF
            elif kind != 0:
                raise PngError(f"bad filter {kind} in row {y}")
        rows.append(row)
        previous = row
    out = bytearray()
    for row in rows:
        for x in range(width):
            pixel = row[x * channels:(x + 1) * channels]
            if colour == 0:
                out += bytes((pixel[0],) * 3) + b"\xff"
            elif colour == 2:
                out += pixel + b"\xff"
            elif colour == 3:
                index = pixel[0]
                alpha = transparency[index] if index < len(transparency) else 255
                out += palette[index * 3:index * 3 + 3] + bytes((alpha,))
            elif colour == 4:
                out += bytes((pixel[0],) * 3) + pixel[1:2]
            else:
                out += pixel
    return width, height, bytes(out)


def pack_picture(source, target):
    """Writes the smaller of the source and its zopflipng copy; returns (bytes before, bytes after)."""
    original = source.read_bytes()
    with tempfile.TemporaryDirectory() as scratch:
        packed_path = pathlib.Path(scratch) / "packed.png"
        subprocess.run(["zopflipng", "-y", "-q", str(source), str(packed_path)], check=True,
                       stdout=subprocess.DEVNULL)
        packed = packed_path.read_bytes()
    if len(packed) < len(original):
        if rgba_pixels(packed) != rgba_pixels(original):
            raise PngError(f"zopflipng changed pixels of {source}")
    else:
        packed = original
    temporary = target.with_suffix(".png.part")
    temporary.write_bytes(packed)
    os.replace(temporary, target)
    return len(original), len(packed)


def stage(assets, stage_dir):
    sources = {path.relative_to(assets) for path in assets.rglob("*") if path.is_file()}
    if stage_dir.exists():
        for path in sorted(stage_dir.rglob("*"), reverse=True):
            relative = path.relative_to(stage_dir)
            if path.is_file() and relative not in sources:
                path.unlink()
            elif path.is_dir() and not any(path.iterdir()):
                path.rmdir()
    pictures = []
    for relative in sorted(sources):
        source, target = assets / relative, stage_dir / relative
        if target.exists() and target.stat().st_mtime >= source.stat().st_mtime:
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        if source.suffix == ".png":
            pictures.append((source, target))
        else:
            shutil.copyfile(source, target)
    with concurrent.futures.ProcessPoolExecutor(max_workers=4) as pool:
        sizes = list(pool.map(pack_picture, *zip(*pictures))) if pictures else []
    if sizes:
        before = sum(size[0] for size in sizes)
        after = sum(size[1] for size in sizes)
        print(f"stage_data: {len(sizes)} pictures packed, {before} -> {after} bytes, same pixels")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("assets", type=pathlib.Path)
    parser.add_argument("stage", type=pathlib.Path)
    options = parser.parse_args(argv)
    try:
        stage(options.assets, options.stage)
    except (PngError, subprocess.CalledProcessError, OSError) as error:
        print(f"stage_data: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

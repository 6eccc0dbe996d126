"""Shared pieces of the scene generators: objects, model parts, rect transforms, images, texts, views,
and the writer every generator ends with.

A generator builds the objects of one or more scene files (each file {"objects": [...]}, the form
src/engine/data/SceneLoader.h describes) and hands them to write_files(), which writes whole files,
never patching one. `--out DIR` writes into DIR in place of assets/, so a test can compare a fresh run
with what is committed.
"""
import argparse
import json
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"


# ---------------------------------------------------------------------------------------------
# Objects.

def obj(name, components, children=None, active=True):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


# ---------------------------------------------------------------------------------------------
# Models: primitives with a colour, the parts furniture and the character are built of.

def part(name, shape, position, scale, color, rotation=None, shadow=True, lit=True):
    o = {"name": name, "position": position, "scale": scale,
         "components": [{"type": "MeshRenderer", "shape": shape, "color": color,
                         "castShadow": shadow, "lit": lit}]}
    if rotation:
        o["rotation"] = rotation
    return o


# ---------------------------------------------------------------------------------------------
# Screens, laid out on the 1080 x 1920 portrait canvas.

def rect(anchor=(0.5, 0.5), pivot=(0.5, 0.5), position=(0, 0), size=(100, 100), anchor_max=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "anchoredPosition": list(position), "sizeDelta": list(size)}


def stretch(inset_x=0, inset_y=0, offset=(0, 0)):
    """Fills the parent, less `inset` on each side."""
    return rect((0, 0), (0.5, 0.5), offset, (-2 * inset_x, -2 * inset_y), anchor_max=(1, 1))


def image(color="#FFFFFF", sprite=None, corner=0, shadow=0, raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if corner:
        c["cornerRadius"] = corner
    if shadow:
        c["shadow"] = shadow
    c.update(extra)
    return c


def text(value, size, color="#FFFFFF", alignment="MiddleCenter", shadow=0):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment, "wrap": False}
    if shadow:
        c["shadow"] = shadow
    return c


def view(hidden_scale=0.9):
    """A panel the game shows and hides with a fade and a small scale; hidden until asked."""
    return [{"type": "CanvasGroup"}, {"type": "View", "startVisible": False, "hiddenScale": hidden_scale,
                                      "showDuration": 0.3, "hideDuration": 0.2}]


# ---------------------------------------------------------------------------------------------
# Writing.

def scene_text(objects):
    """The bytes of a scene file holding `objects`, the same on every run."""
    return json.dumps({"objects": objects}, indent=2) + "\n"


def write_files(files, description):
    """Writes each {"scenes/NAME.json": [OBJECT, ...]} under assets/ (or --out DIR)."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", type=pathlib.Path, default=ASSETS,
                        help="folder written in place of assets/ (default: the repository's assets/)")
    out = parser.parse_args().out
    for relative, objects in files.items():
        target = out / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(scene_text(objects), encoding="utf-8")
        print(target)

#!/usr/bin/env python3
"""Writes assets/scenes/Shared/Curtain.json, the curtain every scene change goes through, included
last under the Canvas so it draws over everything. The object "Curtain" stays active and holds the
SceneTransitionManager; its child "View" is the curtain itself: a dark full-screen layer that fades
and catches every press, and two solid coloured halves that meet in the middle under the game's name
and its emblem, a flat camera drawn unlike any button so it does not invite a press. The curtain is
authored closed, so a scene opens it on its first frame.

Run from the repository root: tools/build_curtain.py [--out DIR]
"""
from scenegen import image, obj, rect, stretch, text, write_files

VIEW = "Canvas/Curtain/View"
TOP = "#6A4CE0"
BOTTOM = "#FF6B81"
SEAM = "#FFFFFF"


def half(name, color, upper, children):
    """One half filling its side of the canvas, at its closed place (0, 0); a white seam lines the edge
    where the halves meet."""
    anchor, anchor_max = ((0, 0.5), (1, 1)) if upper else ((0, 0), (1, 0.5))
    seam_anchor = (0, 0) if upper else (0, 1)
    seam_max = (1, 0) if upper else (1, 1)
    return obj(name, [rect(anchor, (0.5, 0.5), (0, 0), (0, 0), anchor_max=anchor_max), image(color)], [
        obj("Seam", [rect(seam_anchor, (0.5, 0.5), (0, 0), (0, 16), anchor_max=seam_max), image(SEAM)]),
        *children,
    ])


def curtain():
    top = half("Top", TOP, True, [
        obj("Title", [rect((0.5, 0), position=(0, 250), size=(1000, 150)),
                      text("<b>Creator Life</b>", 104, shadow=6)]),
    ])
    bottom = half("Bottom", BOTTOM, False, [
        # Drawn after the top half, so the emblem sits over the seam.
        obj("Badge", [rect((0.5, 1), position=(0, 0), size=(240, 240)), image(sprite="camera_emblem")]),
        obj("Hint", [rect((0.5, 1), position=(0, -230), size=(1000, 70)),
                     text("Loading...", 44, "#FFFFFFE0", shadow=3)]),
    ])
    # Only the dark layer fades; the halves stay solid while they slide.
    fade = obj("Fade", [stretch(), {"type": "CanvasGroup", "alpha": 1.0}, image("#0B0A1AE6", raycast=True)])
    view = obj("View", [stretch()], [fade, top, bottom])
    return obj("Curtain", [stretch(),
                           {"type": "SceneTransitionUiReference", "transitionView": VIEW,
                            "topImage": VIEW + "/Top", "downImage": VIEW + "/Bottom",
                            "canvasGroup": VIEW + "/Fade"},
                           {"type": "SceneTransitionManager", "sceneTransitionUiReference": "Canvas/Curtain",
                            "sceneTransitionSo": "data/Scene Transition"}], [view])


if __name__ == "__main__":
    write_files({"scenes/Shared/Curtain.json": [curtain()]}, __doc__)

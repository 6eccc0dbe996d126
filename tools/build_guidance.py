#!/usr/bin/env python3
"""Writes what the scenes' tutorials share: assets/prefabs/Target Indicator Icon.json, the screen icon
a target indicator makes under its canvas, and assets/data/Tutorial Data.json, the tutorial steps the
scenes' analytics name. Also holds the pieces the apartment's and the street's tutorial generators
build from: an indicator, the empty point it leads to, and a tutorial card.

A card only tells: it has no button and none of its pictures takes a press, so the joystick and the
screens beneath it keep working while it is up. Hidden, its object is inactive, as every view's is.

Run from the repository root: tools/build_guidance.py [--out DIR]
"""
from scenegen import image, obj, rect, stretch, text, view

ICON_TEMPLATE = "Target Indicator Icon"
TUTORIAL_DATA = "data/Tutorial Data"
SCENE_INFO = "data/Scene Info"
# Canvas units; about 55 screen pixels in the 540 x 960 window, 40 on a phone.
ICON_SIZE = 110
# The icon stays this many screen pixels inside the edge: about half an icon in the small window.
EDGE_BUFFER = 60
INDICATOR_POINT = "Indicator Point"
# The icons' own canvas, inside the scene's Canvas after the tutorial's cards and before the start
# screen and the curtain: the icons show over the cards (on a phone the welcome card can lie over the
# PC) and the curtain covers them during a scene change.
INDICATOR_CANVAS = "Indicators"
INDICATOR_CANVAS_PATH = f"Canvas/{INDICATOR_CANVAS}"

# Opaque, so a card shown over another in the same place hides it whole.
CARD = "#1D1B33"
INK = "#FFFFFF"
ACCENT = "#FFD166"

# Entry 0 is the apartment's, 1 the street's, 2 the repair's (TutorialDataSo).
STEPS = [(1, "apartment_welcome"), (2, "street_welcome"), (3, "pc_repair_start")]


def icon_template():
    return obj(ICON_TEMPLATE, [rect(size=(ICON_SIZE, ICON_SIZE)), image(sprite="indicator_here")])


def tutorial_data():
    return {"type": "TutorialDataSo",
            "tutorialEventInfos": [{"tutorialCount": count, "tutorialStep": step} for count, step in STEPS]}


def indicator_canvas():
    return obj(INDICATOR_CANVAS, [{"type": "Canvas"}, stretch()])


def indicator_point(position):
    """The empty object an indicator leads to, just above a piece so the icon sits over it."""
    return {"name": INDICATOR_POINT, "position": position}


def indicator(name, target, kind):
    """An indicator at the world origin: it tracks its own position plus the target's."""
    return obj(name, [{
        "type": "TargetIndicatorUpgradeAbles",
        "indicatorInfo": {"targetTransform": target, "indicatorType": kind},
        "mainCanvas": INDICATOR_CANVAS_PATH,
        "m_targetIconOnScreen": "indicator_here",
        "m_targetIconOffScreen": "indicator_arrow",
        "m_edgeBuffer": EDGE_BUFFER,
        "m_targetIconScale": [1, 1, 1],
        "PointTarget": True,
        # Back to the marker when the target comes on screen again, not the arrow from off screen.
        "isReplaceOnScreenIcon": True,
        "prefab": f"prefab:{ICON_TEMPLATE}"}])


def card(name, bottom, height, icon, title, lines, top_anchored=False, compact=False):
    """A tutorial card 1000 wide: a picture on the left, a gold title and one or two short lines.
    `bottom` is its lower edge from the screen's bottom, or with `top_anchored` its upper edge's
    distance below the screen's top."""
    title_size, line_size, line_gap = (48, 38, 46) if compact else (56, 42, 54)
    anchor = (0.5, 1) if top_anchored else (0.5, 0)
    position = (0, -bottom) if top_anchored else (0, bottom)
    block = title_size + 14 + line_gap * len(lines)
    top = (height + block) / 2  # the text block's top, from the card's bottom
    picture = min(height - 60, 130)
    children = [
        obj("Icon", [rect((0, 0.5), (0.5, 0.5), (40 + picture / 2, 0), (picture, picture)), image(sprite=icon)]),
        obj("Title", [rect((0, 0), (0, 1), (70 + picture, top), (880 - picture, title_size + 14)),
                      text(f"<b>{title}</b>", title_size, ACCENT, alignment="MiddleLeft", shadow=3)]),
    ]
    for i, line in enumerate(lines):
        y = top - title_size - 14 - i * line_gap
        children.append(obj(f"Line {i + 1}", [rect((0, 0), (0, 1), (70 + picture, y), (880 - picture, line_gap)),
                                              text(line, line_size, INK, alignment="MiddleLeft", shadow=2)]))
    return obj(name, [rect(anchor, anchor, position, (1000, height)), *view(),
                      image(CARD, corner=44, shadow=12)], children)


if __name__ == "__main__":
    # Here, as the room's generator takes its indicator points from this module.
    from build_apartment_room import write_prefabs

    write_prefabs({f"prefabs/{ICON_TEMPLATE}.json": icon_template(),
                   f"{TUTORIAL_DATA}.json": tutorial_data()})

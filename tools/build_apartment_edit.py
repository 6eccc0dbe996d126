#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Edit.json, the editing game's screen included under the apartment's
Canvas, and assets/data/Video Edit.json, the clips of an edit. The screen (hidden until a recording
ends) shows the video's thumbnail, the timeline of slots and below it the row of clip buttons, one
slot and one button per clip. Its manager is placed on the director's object by
build_apartment_mini_games.py.

Run from the repository root: tools/build_apartment_edit.py [--out DIR]
"""
from build_apartment_room import write_prefabs
from scenegen import image, obj, rect, stretch, text, view, write_files

CARD = "#1D1B33E6"
INK = "#FFFFFF"
ACCENT = "#FFD166"
ROOT = "Canvas/Edit"
VIEW = f"{ROOT}/View"
EDIT = "data/Video Edit"
# The clips of an edit, in authored order; the game shuffles both rows anew for every video.
CLIPS = ["Blue", "Green", "Red", "Blue", "Green"]
TILE = 172  # slots and buttons, canvas units: comfortably above a fingertip on a phone
GAP = 16


def edit_manager():
    return {"type": "EditVideoGameManager", "videoEditSo": EDIT, "defaultSprite": "banner_default"}


def video_edit():
    colour = {"Blue": "blue", "Green": "green", "Red": "red"}
    return {"type": "VideoEditSo", "videoContentInfos": [
        {"videoContentType": clip, "buttonSprite": f"edit_clip_{colour[clip]}",
         "timeLineSprite": f"edit_slot_empty_{colour[clip]}",
         "timelineButtonSprite": f"edit_slot_full_{colour[clip]}"} for clip in CLIPS]}


def column(index):
    return (index - (len(CLIPS) - 1) / 2) * (TILE + GAP)


def slot(index):
    path = f"{VIEW}/Timeline/Slot {index}"
    # The slot's own picture is drawn first, then its shine, then the bar and outline over both.
    return obj(f"Slot {index}", [rect(position=(column(index), 0), size=(TILE, TILE)), image(),
                                 {"type": "ShineEffect", "duration": 0.7, "interval": 0.35, "width": 0.4,
                                  "color": "#FFFFFFB3"},
                                 {"type": "VideoTimeline", "timelineImage": path, "videoBar": f"{path}/Bar",
                                  "outLine": f"{path}/Outline", "shineEffect": path}], [
        obj("Bar", [rect((0.5, 0), (0.5, 0.5), (0, -22), (TILE - 40, 10)), image("#FFFFFF59", corner=5)]),
        obj("Outline", [rect(size=(TILE + 12, TILE + 12)), image(sprite="edit_slot_outline")]),
    ])


def clip_button(index):
    path = f"{VIEW}/Clips/Clip {index}"
    return obj(f"Clip {index}", [rect(position=(column(index), 0), size=(TILE, TILE)),
                                 image("#FFFFFF1A", corner=36, raycast=True), {"type": "Button"},
                                 {"type": "VideoContentButton", "videoButton": path, "buttonIcon": f"{path}/Icon"}], [
        obj("Icon", [stretch(6, 6), image()]),
    ])


def row(name, label, y, children, hint=None):
    """A dark track of tiles with its label, and an optional hint, just above it."""
    track = obj(name, [rect((0.5, 1), (0.5, 1), (0, y), (960, TILE + 36)), image("#FFFFFF10", corner=40)], [
        obj("Label", [rect((0, 1), (0, 0), (36, 8), (400, 56)),
                      text(f"<b>{label}</b>", 40, ACCENT, alignment="MiddleLeft", shadow=2)]),
        *children,
    ])
    if hint:
        track["children"].insert(1, obj("Hint", [rect((1, 1), (1, 0), (-36, 8), (560, 56)),
                                                  text(hint, 32, "#FFFFFFB3", alignment="MiddleRight")]))
    return track


def edit():
    holder = {"type": "EditVideoReferences", "editVideoView": VIEW, "editVideoThumb": f"{VIEW}/Player/Thumb",
              "videoContentButtons": [f"{VIEW}/Clips/Clip {i}" for i in range(len(CLIPS))],
              "videoTimeLines": [f"{VIEW}/Timeline/Slot {i}" for i in range(len(CLIPS))]}
    card = obj("View", [rect(position=(0, -40), size=(1020, 1250)), *view(),
                        image(CARD, corner=48, shadow=12, raycast=True)], [
        obj("Title", [rect((0.5, 1), (0.5, 1), (0, -40), (900, 90)),
                      text("<b>Edit your video</b>", 64, INK, shadow=3)]),
        obj("Player", [rect((0.5, 1), (0.5, 1), (0, -150), (640, 380)), image("#0B0A1ACC", corner=32)], [
            obj("Thumb", [rect(size=(576, 216)), image(sprite="banner_default", corner=24)]),
        ]),
        row("Timeline", "Timeline", -610, [slot(i) for i in range(len(CLIPS))], hint="Fill the shining slot"),
        obj("Tip", [rect((0.5, 1), (0.5, 1), (0, -845), (900, 60)),
                    text("Tap a clip of the same colour", 38, INK, shadow=2)]),
        row("Clips", "Clips", -990, [clip_button(i) for i in range(len(CLIPS))]),
    ])
    return obj("Edit", [stretch(), holder], [card])


if __name__ == "__main__":
    write_files({"scenes/Apartment/Edit.json": [edit()]}, __doc__)
    write_prefabs({"data/Video Edit.json": video_edit()})

#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Publish.json: the publish panel of a finished video, included under
the apartment's Canvas, and the quality manager that fills it. The panel (hidden until a video is
edited) shows the video's quality with its breakdown by need and by the PC, the publish bar with its
percentage, and the publish button. Its widget holder and the manager sit on always-active objects.

Run from the repository root: tools/build_apartment_publish.py [--out DIR]
"""
from scenegen import image, obj, rect, stretch, text, view, write_files

CARD = "#1D1B33E6"
INK = "#FFFFFF"
ROOT = "Canvas/Publish"
VIEW = f"{ROOT}/View"
ROWS = [  # name, icon, label
    ("Food", "food", "Food"),
    ("Energy", "energy", "Energy"),
    ("Happiness", "happiness", "Happiness"),
    ("Pc", "play", "PC and base"),
]


def row(index, name, icon, label):
    y = -250 - index * 96
    return obj(f"{name} Row", [rect((0.5, 1), (0.5, 0.5), (0, y), (840, 84)), image("#FFFFFF14", corner=24)], [
        obj("Icon", [rect((0, 0.5), (0.5, 0.5), (52, 0), (64, 64)), image(sprite=icon)]),
        obj("Label", [rect((0, 0.5), (0, 0.5), (100, 0), (460, 70)),
                      text(label, 40, INK, alignment="MiddleLeft", shadow=2)]),
        obj("Value", [rect((1, 0.5), (1, 0.5), (-30, 0), (240, 70)),
                      text("0.0%", 44, "#FFD166", alignment="MiddleRight", shadow=2)]),
    ])


def publish():
    holder = {"type": "PublishUiReference", "publishView": VIEW, "filImage": f"{VIEW}/Bar/Fill",
              "percentageText": f"{VIEW}/Bar/Percentage", "publishButton": f"{VIEW}/Publish Button",
              "videoQualityText": f"{VIEW}/Quality"}
    holder.update({f"{name[0].lower()}{name[1:]}Text": f"{VIEW}/{name} Row/Value" for name, *_ in ROWS})
    card = obj("View", [rect((0.5, 0.5), (0.5, 0.5), (0, -80), (960, 1000)), *view(),
                        image(CARD, corner=48, shadow=12, raycast=True)], [
        obj("Title", [rect((0.5, 1), (0.5, 1), (0, -40), (800, 90)), text("<b>Ready to publish</b>", 60, INK,
                                                                          shadow=3)]),
        obj("Quality", [rect((0.5, 1), (0.5, 1), (0, -140), (840, 80)),
                        text("Video quality 0.0%", 52, "#FFD166", shadow=3)]),
        *[row(i, *r) for i, r in enumerate(ROWS)],
        obj("Bar", [rect((0.5, 0), (0.5, 0.5), (0, 300), (840, 64)), image("#0000004D", corner=32)], [
            obj("Fill", [stretch(), image("#3DBE6A", corner=32, imageType="Filled", fillMethod="Horizontal",
                                          fillAmount=0)]),
            obj("Percentage", [stretch(), text("0%", 40, INK, shadow=2)]),
        ]),
        obj("Publish Button", [rect((0.5, 0), (0.5, 0.5), (0, 150), (480, 130)),
                               image("#E85D75", corner=65, shadow=8, raycast=True), {"type": "Button"}], [
            obj("Label", [stretch(), text("<b>Publish</b>", 60, INK, shadow=2)]),
        ]),
    ])
    return obj("Publish", [stretch(), holder,
                           {"type": "VideoPercentageManager", "videoPercentageSo": "data/Video Percentage",
                            "pcUpgradeSo": "data/Pc Upgrade", "videoQualityText": "Video quality"}], [card])


if __name__ == "__main__":
    write_files({"scenes/Apartment/Publish.json": [publish()]}, __doc__)

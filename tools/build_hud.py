#!/usr/bin/env python3
"""Writes assets/scenes/Shared/Hud.json: the HUD every scene that shows one includes under its Canvas,
the coin counter, the subscriber counter and the three need bars, with the layer the flying coin and
subscriber icons pass over. Its references are paths under Canvas/HUD.

Run from the repository root: tools/build_hud.py [--out DIR]
"""
from scenegen import image, obj, rect, stretch, text, view, write_files

PANEL = "#1D1B33D9"
NEEDS = [  # name, label, icon, bar colour
    ("Food", "Food", "food", "#FF9F43"),
    ("Energy", "Energy", "energy", "#4FC3F7"),
    ("Happiness", "Happiness", "happiness", "#F368A0"),
]


def need_row(index, name, label, icon, color):
    y = -150 - index * 64
    return [
        obj(f"{name}Icon", [rect((0, 1), (0.5, 0.5), (64, y), (60, 60)), image(sprite=icon)]),
        obj(f"{name}Bar", [rect((0, 1), (0, 0.5), (112, y), (410, 54)), image("#0000004D", corner=27)], [
            obj("Fill", [stretch(), image(color, corner=27, imageType="Filled", fillMethod="Horizontal",
                                          fillAmount=1)]),
            obj("Label", [stretch(18, 0), text(f"<b>{label}</b>", 34, alignment="MiddleLeft", shadow=2)]),
        ]),
    ]


def hud():
    character = obj("CharacterView", [rect((0, 1), (0, 1), (32, -32), (560, 360)),
                                      *view(), image(PANEL, corner=40, shadow=10)], [
        obj("SubscriberIcon", [rect((0, 1), (0.5, 0.5), (64, -64), (88, 88)), image(sprite="subscriber")]),
        obj("SubscriberText", [rect((0, 1), (0, 0.5), (124, -64), (400, 80)),
                               text(" 0", 56, alignment="MiddleLeft", shadow=3)]),
        *[part for i, need in enumerate(NEEDS) for part in need_row(i, *need)],
    ])
    coins = obj("CoinView", [rect((1, 1), (1, 1), (-32, -32), (340, 112)),
                             *view(), image(PANEL, corner=56, shadow=10)], [
        obj("CoinIcon", [rect((0, 0.5), (0.5, 0.5), (62, 0), (88, 88)), image(sprite="coin")]),
        obj("CoinText", [rect((0, 0.5), (0, 0.5), (118, 0), (206, 90)),
                         text(" 0", 56, alignment="MiddleLeft", shadow=3)]),
    ])
    bars = {f"{n.lower()}FillImage": f"Canvas/HUD/CharacterView/{n}Bar/Fill" for n, *_ in NEEDS}
    return obj("HUD", [stretch(), {
        "type": "StatsUiReferences",
        "coinView": "Canvas/HUD/CoinView",
        "characterView": "Canvas/HUD/CharacterView",
        "coinText": "Canvas/HUD/CoinView/CoinText",
        "youtubeText": "Canvas/HUD/CharacterView/SubscriberText",
        **bars,
        "currencyEffectParent": "Canvas/HUD/CurrencyEffects",
        "youtubeRectTransform": "Canvas/HUD/CharacterView/SubscriberIcon",
        "coinRectTransform": "Canvas/HUD/CoinView/CoinIcon"}], [
        character,
        coins,
        # Above the panels, so the flying icons pass over them.
        obj("CurrencyEffects", [stretch()]),
    ])


if __name__ == "__main__":
    write_files({"scenes/Shared/Hud.json": [hud()]}, __doc__)

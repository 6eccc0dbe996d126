#!/usr/bin/env python3
"""Writes the screens of assets/scenes/Apartment.json: the Canvas with the joystick, the HUD (coin
counter, subscriber counter and the three need bars), the name entry view and the Play view, the
start screen's manager, and the registry slots that point at them. Laid out on the 1080 x 1920
portrait canvas. The room, the character and the cameras are kept as they are
(tools/build_apartment_room.py writes those).

Run from the repository root: tools/build_apartment_ui.py
"""
import json
import pathlib

SCENE = pathlib.Path("assets/scenes/Apartment.json")

PANEL = "#1D1B33D9"
INK = "#2D2A4A"
NEEDS = [  # name, label, icon, bar colour
    ("Food", "Food", "food", "#FF9F43"),
    ("Energy", "Energy", "energy", "#4FC3F7"),
    ("Happiness", "Happiness", "happiness", "#F368A0"),
]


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


def obj(name, components, children=None, active=True):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def view(hidden_scale=0.9):
    """A panel the game shows and hides with a fade and a small scale; hidden until asked."""
    return [{"type": "CanvasGroup"}, {"type": "View", "startVisible": False, "hiddenScale": hidden_scale,
                                      "showDuration": 0.3, "hideDuration": 0.2}]


def call(operation):
    return {"target": "UI Manager", "component": "GameUiManager", "operation": operation}


def joystick():
    """The floating joystick: it takes presses anywhere on the lower two thirds of the screen."""
    return obj("Joystick", [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.66], "sizeDelta": [0, 0]},
        {"type": "Joystick", "baseSize": 300, "handleSize": 140, "handleRange": 110}])


def need_row(index, name, label, icon, color):
    y = -150 - index * 64
    return [
        obj(f"{name}Icon", [rect((0, 1), (0.5, 0.5), (64, y), (60, 60)), image(sprite=icon)]),
        obj(f"{name}Bar", [rect((0, 1), (0, 0.5), (112, y), (410, 46)), image("#0000004D", corner=23)], [
            obj("Fill", [stretch(), image(color, corner=23, imageType="Filled", fillMethod="Horizontal",
                                          fillAmount=1)]),
            obj("Label", [stretch(18, 0), text(f"<b>{label}</b>", 28, alignment="MiddleLeft", shadow=2)]),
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


def name_view():
    field = "Canvas/NameView/Card/Field"
    return obj("NameView", [stretch(), *view(hidden_scale=1.0), image("#0B0A1AB3", raycast=True)], [
        obj("Card", [rect(position=(0, 140), size=(880, 1000)), image("#FFFFFF", corner=56, shadow=16)], [
            obj("Avatar", [rect((0.5, 1), position=(0, -180), size=(250, 250)), image(sprite="avatar")]),
            obj("Title", [rect((0.5, 1), position=(0, -380), size=(820, 90)),
                          text("<b>What's your name?</b>", 60, INK)]),
            obj("Subtitle", [rect((0.5, 1), position=(0, -460), size=(820, 60)),
                             text("Every channel needs a creator.", 36, "#6E6A8A")]),
            obj("Field", [rect((0.5, 1), position=(0, -610), size=(720, 130)),
                          image("#F1EEF9", corner=32, raycast=True),
                          {"type": "InputField", "characterLimit": 20, "textComponent": f"{field}/Text",
                           "placeholder": f"{field}/Placeholder"}], [
                obj("Text", [stretch(30, 0), text("", 52, INK)]),
                obj("Placeholder", [stretch(30, 0), text("<i>Type your name</i>", 46, "#A6A1C2")]),
            ]),
            obj("OkButton", [rect((0.5, 1), position=(0, -840), size=(440, 140)),
                             image("#3DBE6A", corner=70, shadow=8, raycast=True),
                             {"type": "Button", "onClickCalls": [call("OnNameOkButtonClicked")]}], [
                obj("Label", [stretch(), text("<b>OK</b>", 60, shadow=2)]),
            ]),
        ]),
    ])


def play_view():
    return obj("PlayView", [stretch(), *view(hidden_scale=1.0), image("#0B0A1A80")], [
        obj("Title", [rect(position=(0, 420), size=(1000, 150)), text("<b>Creator Life</b>", 104, shadow=6)]),
        obj("Subtitle", [rect(position=(0, 310), size=(1000, 70)),
                         text("Make videos. Grow your channel.", 42, "#FFFFFFE0", shadow=3)]),
        obj("PlayButton", [rect(position=(0, -60), size=(380, 380)), image(sprite="play", raycast=True),
                           {"type": "Button", "onClickCalls": [call("OnPlayButtonClicked")]}]),
        obj("Hint", [rect(position=(0, -320), size=(800, 70)), text("<b>Tap to play</b>", 48, shadow=3)]),
    ])


def canvas():
    # Drawn in order: the joystick under the HUD, the start screen over everything.
    return obj("Canvas", [{"type": "Canvas"}, stretch()], [joystick(), hud(), name_view(), play_view()])


def main():
    scene = json.loads(SCENE.read_text())
    objects = [o for o in scene["objects"] if o["name"] not in ("Canvas", "UI Manager")]
    objects += [canvas(), obj("UI Manager", [{"type": "GameUiManager"}])]
    for o in objects:
        components = {c["type"]: c for c in o.get("components", [])}
        if "ReferenceManager" in components:
            components["ReferenceManager"].update({
                "variableJoyStick": "Canvas/Joystick",
                "gameUiManager": "UI Manager",
                "commentPoolAble": "prefab:Comment Floating",
                "textInputField": "Canvas/NameView/Card/Field",
                "nameOkButton": "Canvas/NameView/Card/OkButton",
                "playView": "Canvas/PlayView",
                "nameView": "Canvas/NameView",
            })
    scene["objects"] = objects
    SCENE.write_text(json.dumps(scene, indent=2) + "\n")


if __name__ == "__main__":
    main()

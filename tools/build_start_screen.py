#!/usr/bin/env python3
"""Writes the start screen every scene that can begin a run includes:
assets/scenes/Shared/StartScreen.json, the name entry view and the Play view, included last under
the Canvas so they draw over everything, and assets/scenes/Shared/UiManager.json, the root object
"UI Manager" whose GameUiManager the two views' buttons call. The views sit under the Canvas and the
manager at the scene's root, so they are two files; this one generator keeps them in step.

Run from the repository root: tools/build_start_screen.py [--out DIR]
"""
from scenegen import image, obj, rect, stretch, text, view, write_files

INK = "#2D2A4A"
MANAGER = "UI Manager"


def call(operation):
    return {"target": MANAGER, "component": "GameUiManager", "operation": operation}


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


if __name__ == "__main__":
    write_files({"scenes/Shared/StartScreen.json": [name_view(), play_view()],
                 "scenes/Shared/UiManager.json": [obj(MANAGER, [{"type": "GameUiManager", "videoUiManager": "Canvas/Videos"}])]}, __doc__)

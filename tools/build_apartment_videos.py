#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Videos.json, the desk's video screens included under the apartment's
Canvas: the catalogue, the recording game's view and the rename view, with their manager.

The root "Videos" stays active and holds VideoUiReferences and VideoUiManager; its three views are
hidden until the desk visit asks for them:
- "Video List": the catalogue card, with the player's name and its rename button, a grid of entries
  (the video's picture, and while locked a veil with the subscribers it needs and a padlock) and the
  button that leaves the desk. The videos themselves are data/Video Items.
- "Record View": what the recording game shows over its bubbles, kept to the top and bottom edges
  and without a full-screen catcher, so taps in the middle reach the bubbles.
- "Name Edit": a small card with the name field and OK, over the catalogue.

Run from the repository root: tools/build_apartment_videos.py [--out DIR]
"""
from scenegen import image, obj, rect, stretch, text, view, write_files

ROOT = "Canvas/Videos"
LIST = f"{ROOT}/Video List"
CARD = f"{LIST}/Card"
RECORD = f"{ROOT}/Record View"
NAME_EDIT = f"{ROOT}/Name Edit"
ENTRIES = 6  # data/Video Items holds at most this many videos
COLUMNS = 3
ENTRY = 290
GAP = 30
CARD_COLOUR = "#1D1B33E6"
INK = "#FFFFFF"
YELLOW = "#FFD166"
PINK = "#E85D75"


def call(operation):
    return {"target": ROOT, "component": "VideoUiManager", "operation": operation}


def entry(index):
    path = f"{CARD}/Items/Item{index}"
    column, row = index % COLUMNS, index // COLUMNS
    x = (column - (COLUMNS - 1) / 2) * (ENTRY + GAP)
    y = -row * (ENTRY + GAP)
    return obj(f"Item{index}", [
        rect((0.5, 1), (0.5, 1), (x, y), (ENTRY, ENTRY)),
        image("#FFFFFF", corner=36, shadow=8, raycast=True), {"type": "Button"},
        {"type": "VideoItem", "iconSprite": f"{path}/Picture", "lockedIcon": f"{path}/Lock",
         "itemButton": path, "shineEffect": f"{path}/Picture", "subsAmountText": f"{path}/Veil/Count",
         "subsParent": f"{path}/Veil", "currencyInformationSo": "data/Currency Information"}], [
        obj("Picture", [stretch(10, 10), image(corner=28), {"type": "ShineEffect", "interval": 2.2}]),
        obj("Veil", [stretch(10, 10), image("#0B0A1AB8", corner=28)], [
            obj("Icon", [rect((0.5, 0), (0.5, 0.5), (-58, 52), (64, 64)), image(sprite="subscriber")]),
            obj("Count", [rect((0.5, 0), (0, 0.5), (-18, 52), (150, 64)),
                          text("0", 46, YELLOW, alignment="MiddleLeft", shadow=2)]),
        ], active=False),
        obj("Lock", [rect((0.5, 0.5), (0.5, 0.5), (0, 30), (130, 130)), image(sprite="video_lock")], active=False),
    ])


def video_list():
    return obj("Video List", [stretch(), *view(), image("#0B0A1A99", raycast=True)], [
        obj("Card", [rect((0.5, 0.5), (0.5, 0.5), (0, -120), (1010, 1180)),
                     image(CARD_COLOUR, corner=48, shadow=14, raycast=True)], [
            obj("Title", [rect((0.5, 1), (0.5, 1), (0, -40), (900, 90)),
                          text("<b>Pick your next video</b>", 62, INK, shadow=3)]),
            obj("Name Row", [rect((0.5, 1), (0.5, 1), (0, -150), (900, 140)), image("#FFFFFF14", corner=36)], [
                obj("Avatar", [rect((0, 0.5), (0.5, 0.5), (70, 0), (96, 96)), image(sprite="avatar")]),
                obj("Name", [rect((0, 0.5), (0, 0.5), (140, 0), (600, 90)),
                             text("Player", 50, YELLOW, alignment="MiddleLeft", shadow=2)]),
                obj("Rename Button", [rect((1, 0.5), (1, 0.5), (-6, 0), (128, 128)),
                                      image(sprite="video_pencil", raycast=True),
                                      {"type": "Button", "onClickCalls": [call("OnNameEditButtonClicked")]}]),
            ]),
            obj("Items", [rect((0.5, 1), (0.5, 1), (0, -310), (COLUMNS * ENTRY + (COLUMNS - 1) * GAP, 610))],
                [entry(i) for i in range(ENTRIES)]),
            obj("Hint", [rect((0.5, 0), (0.5, 0.5), (0, 210), (900, 60)),
                         text("More subscribers unlock more videos", 36, "#FFFFFFB3")]),
            obj("Exit Button", [rect((0.5, 0), (0.5, 0.5), (0, 100), (420, 130)),
                                image(PINK, corner=65, shadow=8, raycast=True), {"type": "Button"}], [
                obj("Label", [stretch(), text("<b>Leave desk</b>", 52, INK, shadow=2)]),
            ]),
        ]),
    ])


def record_view():
    # Only the strips at the top and bottom draw; the middle is left to the bubbles.
    return obj("Record View", [stretch(), *view(hidden_scale=1.0)], [
        obj("Progress", [rect((0.5, 1), (0.5, 1), (0, -430), (860, 170)),
                         image(CARD_COLOUR, corner=44, shadow=10)], [
            obj("Remaining", [rect((0.5, 1), (0.5, 1), (0, -16), (800, 76)),
                              text("REMAINING: 5", 52, INK, shadow=3)]),
            obj("Bar", [rect((0.5, 0), (0.5, 0), (0, 24), (780, 52)), image("#0000004D", corner=26)], [
                obj("Fill", [stretch(), image("#3DBE6A", corner=26, imageType="Filled", fillMethod="Horizontal",
                                              fillAmount=0)]),
            ]),
        ]),
        obj("Good Job", [rect((0.5, 1), (0.5, 0.5), (0, -700), (1000, 200)),
                         text("<b>Good job!</b>", 140, YELLOW, shadow=8)], active=False),
        obj("Exit Button", [rect((0.5, 0), (0.5, 0), (0, 80), (400, 130)),
                            image(PINK, corner=65, shadow=8, raycast=True), {"type": "Button"}], [
            obj("Label", [stretch(), text("<b>Stop</b>", 52, INK, shadow=2)]),
        ]),
    ])


def name_edit():
    field = f"{NAME_EDIT}/Card/Field"
    return obj("Name Edit", [stretch(), *view(), image("#0B0A1AB3", raycast=True)], [
        obj("Card", [rect((0.5, 0.5), (0.5, 0.5), (0, 120), (880, 560)),
                     image(CARD_COLOUR, corner=48, shadow=14, raycast=True)], [
            obj("Title", [rect((0.5, 1), (0.5, 1), (0, -40), (800, 90)),
                          text("<b>Your creator name</b>", 58, INK, shadow=3)]),
            obj("Field", [rect((0.5, 1), (0.5, 1), (0, -170), (720, 130)),
                          image("#F1EEF9", corner=32, raycast=True),
                          {"type": "InputField", "characterLimit": 20, "textComponent": f"{field}/Text",
                           "placeholder": f"{field}/Placeholder"}], [
                obj("Text", [stretch(30, 0), text("", 52, "#2D2A4A")]),
                obj("Placeholder", [stretch(30, 0), text("<i>Type your name</i>", 46, "#A6A1C2")]),
            ]),
            obj("Ok Button", [rect((0.5, 0), (0.5, 0), (0, 50), (400, 130)),
                              image("#3DBE6A", corner=65, shadow=8, raycast=True),
                              {"type": "Button", "onClickCalls": [call("OnNameInputOkButtonClicked")]}], [
                obj("Label", [stretch(), text("<b>OK</b>", 60, INK, shadow=2)]),
            ]),
        ]),
    ])


def videos():
    references = {
        "type": "VideoUiReferences",
        "videoListView": LIST,
        "recordGameView": RECORD,
        "remainingText": f"{RECORD}/Progress/Remaining",
        "playerNameText": f"{CARD}/Name Row/Name",
        "recordGameExitButton": f"{RECORD}/Exit Button",
        "videoListExitButton": f"{CARD}/Exit Button",
        "goodJobMessage": f"{RECORD}/Good Job",
        "videoItems": [f"{CARD}/Items/Item{i}" for i in range(ENTRIES)],
        "remainFillImage": f"{RECORD}/Progress/Bar/Fill",
        "nameEditView": NAME_EDIT,
        "nameInputField": f"{NAME_EDIT}/Card/Field",
    }
    return obj("Videos", [stretch(), references, {"type": "VideoUiManager", "videoItemsSo": "data/Video Items"}],
               [video_list(), record_view(), name_edit()])


if __name__ == "__main__":
    write_files({"scenes/Apartment/Videos.json": [videos()]}, __doc__)

#!/usr/bin/env python3
"""Writes the apartment's first-time guidance: assets/scenes/Apartment/Tutorial.json, the tutorial's
manager with one target indicator for each place it leads to and the scene's analytics, and
assets/scenes/Apartment/TutorialViews.json, the tutorial's cards and the indicators' icon canvas,
included under the Canvas after the desk's screens.

The cards keep clear of the HUD at the top and of the screens they explain:
- the welcome and the bed's, the fridge's and the arcade machine's share the place just below the
  HUD, away from the character, the piece's panel and the thumb; a later one covers an earlier one;
- the recording game's sits above its Stop button, below the bubbles;
- the editing and comment games' fill the strip under their cards.

Run from the repository root: tools/build_apartment_tutorial.py [--out DIR]
"""
from build_guidance import INDICATOR_POINT, SCENE_INFO, TUTORIAL_DATA, card, indicator, indicator_canvas
from scenegen import obj, stretch, write_files

ROOT = "Tutorial"
VIEWS = "Canvas/Tutorial Views"
# In the order the manager lists them.
INDICATORS = [  # kind, the piece led to
    ("Pc", "Furniture/Desk/PC"),
    ("Bed", "Furniture/Bed"),
    ("Arcade", "Furniture/Arcade Machine"),
    ("Fridge", "Furniture/Fridge"),
    ("ApartmentDoor", "Room/Exit Door"),
]
BELOW_HUD = 420  # from the top; the HUD's character panel ends at 392
MESSAGE_HEIGHT = 180


def indicator_name(kind):
    return f"{kind} Indicator"


def tutorial():
    manager = {"type": "ApartmentTutorialManager", "apartmentTutorialReference": VIEWS, "isEveryTime": False,
               "isShowingIndicators": False, "isUpgradeAbleTutorialShown": False,
               "targetIndicators": [f"{ROOT}/{indicator_name(kind)}" for kind, _ in INDICATORS],
               "isShowEveryTime": False}
    return obj(ROOT, [manager], [indicator(indicator_name(kind), f"{piece}/{INDICATOR_POINT}", kind)
                                 for kind, piece in INDICATORS])


def analytics():
    return obj("Scene Analytics", [{"type": "IndoorAnalyticsManager", "sceneInfoSo": SCENE_INFO,
                                    "tutorialDataSo": TUTORIAL_DATA}])


def views():
    cards = [
        card("Welcome", BELOW_HUD, MESSAGE_HEIGHT, "avatar", "Welcome home!",
             ["Walk to your desk to make", "your first video."], top_anchored=True, compact=True),
        # Above the Stop button (80 to 200 from the bottom).
        card("Record", 230, 240, "bubble_thumbs_up", "Record your video",
             ["Tap the good bubbles.", "Skip the thumbs-down ones!"]),
        # Under the editing card, which ends 295 from the bottom.
        card("Edit", 30, 240, "edit_clip_blue", "Edit your video",
             ["Tap the clip that matches", "the colour of the shining slot."]),
        # Under the comment card, which ends 210 from the bottom.
        card("Comments", 16, 184, "comment_like", "Answer your fans",
             ["Like the nice comments,", "delete the mean ones."], compact=True),
        card("Bed", BELOW_HUD, MESSAGE_HEIGHT, "energy", "Tired?", ["Sleep here to refill energy."],
             top_anchored=True),
        card("Fridge", BELOW_HUD, MESSAGE_HEIGHT, "food", "Hungry?", ["Buy a snack to refill food."],
             top_anchored=True),
        card("Arcade", BELOW_HUD, MESSAGE_HEIGHT, "happiness", "Need some fun?",
             ["Play here to refill happiness."], top_anchored=True),
    ]
    references = {"type": "ApartmentTutorialReferences", "recordMiniGame": f"{VIEWS}/Record",
                  "editMiniGame": f"{VIEWS}/Edit", "commentMiniGame": f"{VIEWS}/Comments",
                  "apartmentView": f"{VIEWS}/Welcome", "bedView": f"{VIEWS}/Bed", "fridgeView": f"{VIEWS}/Fridge",
                  "arcadeView": f"{VIEWS}/Arcade"}
    return obj("Tutorial Views", [stretch(), references], cards)


if __name__ == "__main__":
    write_files({"scenes/Apartment/Tutorial.json": [tutorial(), analytics()],
                 "scenes/Apartment/TutorialViews.json": [views(), indicator_canvas()]}, __doc__)

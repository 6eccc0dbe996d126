#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Panels.json: the four furniture panels the apartment includes under
its Canvas after the HUD. Each panel's component sits on an always-active holder under
Canvas/Panels, so it starts with the scene; its card (the View child) is hidden until the character
walks up to the piece. A card shows the piece's name, the level on offer with its picture and price,
the upgrade button, the use button and, for the bed, the arcade machine and the fridge, the bar of
the need being refilled.

Run from the repository root: tools/build_apartment_panels.py [--out DIR]
"""
from scenegen import image, obj, rect, stretch, text, view, write_files

CARD = "#1D1B33E6"
INK = "#FFFFFF"
PANELS = [  # holder name, component, title, use label, use colour, furniture type, has bar
    ("Bed Panel", "BedUpgradeUiManager", "Bed", "Sleep", "#4FC3F7", "Bed", True),
    ("Arcade Panel", "ArcadeMachineUpgradeUiManager", "Arcade", "Play", "#F368A0", "ArcadeMachine", True),
    ("Desk Panel", "TableUpgradeUiManager", "Desk", "Sit", "#9B5DE5", "Table", False),
    ("Fridge Panel", "FridgeUpgradeUiManager", "Fridge", "Eat", "#FF9F43", "Fridge", True),
]
BAR_COLOURS = {"Bed": "#4FC3F7", "ArcadeMachine": "#F368A0", "Fridge": "#FF9F43"}


def fill_image(holder):
    """The path of the bar a panel's activity refills; the activity managers drive it too."""
    return f"Canvas/Panels/{holder}/View/Progress/Fill"


def button(name, position, size, color, children):
    return obj(name, [rect((0, 0.5), (0, 0.5), position, size), image(color, corner=size[1] / 2, shadow=6,
                                                                      raycast=True),
                      {"type": "Button"}], children)


def panel(holder, component, title, use_label, use_color, kind, has_bar):
    root = f"Canvas/Panels/{holder}"
    card = f"{root}/View"
    upgrade = f"{card}/Upgrade"
    fields = {
        "type": component,
        "interactionView": card,
        "upgradeButton": f"{upgrade}/Upgrade Button",
        "interactionButton": f"{card}/Use Button",
        "upgradeParent": upgrade,
        "apartmentUpgradeSo": "data/Apartment Upgrade",
        "levelText": f"{upgrade}/Level",
        "priceText": f"{upgrade}/Upgrade Button/Price",
        "upgradeIcon": f"{upgrade}/Level Picture",
        "costIcon": f"{upgrade}/Upgrade Button/Cost Icon",
        "apartmentUpgradeType": kind,
    }
    children = [
        obj("Title", [rect((0, 1), (0, 1), (44, -26), (500, 80)),
                      text(f"<b>{title}</b>", 60, INK, alignment="MiddleLeft", shadow=3)]),
        obj("Upgrade", [rect((0, 0), (0, 0), (0, 0), (640, 440))], [
            obj("Level Picture", [rect((0, 0.5), (0, 0.5), (40, -10), (210, 210)), image()]),
            obj("Level", [rect((0, 0.5), (0, 0.5), (276, 52), (330, 70)),
                          text("<b>LVL 1</b>", 52, "#FFD166", alignment="MiddleLeft", shadow=2)]),
            button("Upgrade Button", (276, -60), (330, 130), "#3DBE6A", [
                obj("Cost Icon", [rect((0, 0.5), (0.5, 0.5), (64, 0), (76, 76)), image()]),
                obj("Price", [rect((0, 0.5), (0, 0.5), (110, 0), (210, 90)),
                              text("", 48, INK, alignment="MiddleLeft", shadow=2)]),
            ]),
        ]),
        button("Use Button", (680, -60), (280, 130), use_color, [
            obj("Label", [stretch(), text(f"<b>{use_label}</b>", 54, INK, shadow=2)]),
        ]),
    ]
    if has_bar:
        progress = f"{card}/Progress"
        fields["interactionProgression"] = progress
        fields["interactionFillImage"] = fill_image(holder)
        children.append(obj("Progress", [rect((1, 1), (1, 1), (-40, -44), (300, 40)),
                                          image("#0000004D", corner=20)], [
            obj("Fill", [stretch(), image(BAR_COLOURS[kind], corner=20, imageType="Filled",
                                          fillMethod="Horizontal", fillAmount=1)]),
        ]))
    if kind == "Fridge":
        # Shown in place of the upgrade area while a meal goes on.
        fields["exitButton"] = f"{card}/Exit Button"
        # The food menu of Apartment/FoodMenu.json, opened while the character eats.
        fields["fridgeFoodUiManager"] = "Canvas/FoodMenu"
        children.append(button("Exit Button", (276, -60), (330, 130), "#E85D75", [
            obj("Label", [stretch(), text("<b>Done</b>", 54, INK, shadow=2)]),
        ]))
    # Near the bottom of the screen, above where the thumb walks the character.
    card_object = obj("View", [rect((0.5, 0), (0.5, 0), (0, 260), (1000, 440)), *view(),
                               image(CARD, corner=48, shadow=12, raycast=True)], children)
    return obj(holder, [stretch(), fields], [card_object])


def panels():
    return obj("Panels", [stretch()], [panel(*p) for p in PANELS])


if __name__ == "__main__":
    write_files({"scenes/Apartment/Panels.json": [panels()]}, __doc__)

#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/FoodMenu.json: the fridge's food menu, included under the Canvas.
The holder "FoodMenu" stays active and carries the FridgeFoodUiManager; its child "View" is the
panel shown while the character eats, one entry per food (picture, name, share of the food bar,
price and a buy button that follows the coin balance). The foods themselves are data/Foods.

Run from the repository root: tools/build_apartment_food_menu.py [--out DIR]
"""
from scenegen import image, obj, rect, stretch, text, view, write_files

ROOT = "Canvas/FoodMenu"
ENTRIES = 4  # data/Foods holds at least this many foods
INK = "#2D2A4A"
ENTRY_WIDTH = 228
ENTRY_GAP = 16


def entry(index):
    path = f"{ROOT}/View/Card/Items/Item{index}"
    x = (index - (ENTRIES - 1) / 2) * (ENTRY_WIDTH + ENTRY_GAP)
    return obj(f"Item{index}", [
        rect(position=(x, -30), size=(ENTRY_WIDTH, 440)), image("#F4F1FB", corner=32),
        {"type": "FoodItemManager", "foodIcon": f"{path}/Icon", "nameText": f"{path}/Name",
         "percentText": f"{path}/Share/Value", "priceText": f"{path}/Price", "buyButton": f"{path}/Buy",
         "buyImage": f"{path}/Buy", "activeSprite": "buy_active", "deActiveSprite": "buy_inactive",
         "currencyInformationSo": "data/Currency Information"}], [
        obj("Icon", [rect((0.5, 1), position=(0, -86), size=(130, 130)), image()]),
        obj("Name", [rect((0.5, 1), position=(0, -180), size=(ENTRY_WIDTH - 16, 44)), text("", 32, INK)]),
        obj("Share", [rect((0.5, 1), position=(0, -228), size=(150, 44))], [
            obj("Icon", [rect((0, 0.5), position=(22, 0), size=(40, 40)), image(sprite="food")]),
            obj("Value", [rect((0, 0.5), (0, 0.5), position=(48, 0), size=(100, 44)),
                          text("", 32, "#E0702A", alignment="MiddleLeft")]),
        ]),
        obj("Price", [rect((0.5, 1), position=(0, -274), size=(ENTRY_WIDTH - 16, 44)),
                      text("", 34, "#C98A12")]),
        obj("Buy", [rect((0.5, 0), position=(0, 74), size=(200, 124)),
                    image(sprite="buy_active", raycast=True), {"type": "Button"}], [
            obj("Label", [stretch(), text("<b>BUY</b>", 34, shadow=2)]),
        ]),
    ])


def food_menu():
    return obj("FoodMenu", [
        stretch(),
        {"type": "FridgeFoodUiManager", "foodView": f"{ROOT}/View", "foodSo": "data/Foods",
         "foodItems": [f"{ROOT}/View/Card/Items/Item{i}" for i in range(ENTRIES)]}], [
        obj("View", [stretch(), *view()], [
            obj("Card", [rect((0.5, 0), position=(0, 460), size=(1020, 580)),
                         image("#FFFFFF", corner=48, shadow=14)], [
                obj("Title", [rect((0.5, 1), position=(0, -52), size=(900, 64)),
                              text("<b>What's for dinner?</b>", 46, INK)]),
                obj("Items", [stretch()], [entry(i) for i in range(ENTRIES)]),
            ]),
        ]),
    ])


if __name__ == "__main__":
    write_files({"scenes/Apartment/FoodMenu.json": [food_menu()]}, __doc__)

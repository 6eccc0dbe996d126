#!/usr/bin/env python3
"""Writes assets/scenes/Shared/Joystick.json: the floating joystick every scene the character walks in
includes first under its Canvas, so the HUD and the screens draw over it.

Run from the repository root: tools/build_joystick.py [--out DIR]
"""
from scenegen import obj, write_files


def joystick():
    """The floating joystick: it takes presses anywhere on the lower two thirds of the screen."""
    return obj("Joystick", [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.66], "sizeDelta": [0, 0]},
        {"type": "Joystick", "baseSize": 300, "handleSize": 140, "handleRange": 110}])


if __name__ == "__main__":
    write_files({"scenes/Shared/Joystick.json": [joystick()]}, __doc__)

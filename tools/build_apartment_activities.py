#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Activities.json, included at the scene's root: the object
"Activities" with the managers of sleeping, arcade play, eating and the desk, and the two looping
effects shown while the character sleeps (above the bed) or plays (at the arcade machine). Both
effects start hidden; the managers show and hide them. Each refill manager also drives the bar of
its panel (Apartment/Panels.json).

Run from the repository root: tools/build_apartment_activities.py [--out DIR]
"""
from build_apartment_panels import fill_image
from scenegen import obj, write_files

STATS = "data/Player Stats"
# World positions: over the bed, a little short of the pillow so the HUD does not cover it,
# and the arcade machine's screen, as the room places them.
ABOVE_BED = [-2.7, 1.2, 2.6]
AT_ARCADE = [3.3, 2.2, -0.8]


def effect(name, position, color, size, speed, count):
    """Slow bubbles drifting upwards, burst after burst, while the object is active."""
    o = obj(name, [{"type": "ParticleBurst", "count": count, "lifetime": 2.0, "lifetimeVariation": 0.5,
                    "speedMin": speed[0], "speedMax": speed[1], "direction": [0, 1, 0], "spreadAngle": 35,
                    "gravity": -0.4, "startSize": size, "endSize": 0.02, "color": color,
                    "texture": "sparkle", "playOnEnable": True, "loop": True,
                    "simulateInWorldSpace": True}], active=False)
    o["position"] = position
    return o


def activities():
    return obj("Activities", [
        {"type": "SleepManager", "totalSleepDuration": 20, "playerStats": STATS,
         "panelFillImage": fill_image("Bed Panel")},
        {"type": "ArcadeGameManager", "totalInteractionTime": 12, "playerStats": STATS,
         "panelFillImage": fill_image("Arcade Panel")},
        {"type": "FoodManager", "totalProgressTime": 8, "playerStats": STATS,
         "panelFillImage": fill_image("Fridge Panel")},
        {"type": "TableManager"},
    ], [
        effect("Sleep Effect", ABOVE_BED, "#B4C8FF", 0.5, (0.4, 0.9), 8),
        effect("Play Effect", AT_ARCADE, "#FFD45E", 0.32, (1.0, 2.0), 14),
    ])


if __name__ == "__main__":
    write_files({"scenes/Apartment/Activities.json": [activities()]}, __doc__)

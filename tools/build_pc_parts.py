#!/usr/bin/env python3
"""Writes the PC parts on the desk: each part's level models (assets/prefabs/PART Level N.json), built
from primitives around their anchor's origin, and the parts asset that lists them with their prices
(assets/data/Pc Upgrade.json). Every level looks plainly better than the one before.

Run from the repository root: tools/build_pc_parts.py [--out DIR]
"""
import json

from build_apartment_room import write_prefabs
from scenegen import part

# Part name as the asset names its type; the desk anchors are in build_apartment_room.py.
PARTS = ["Monitor", "Keyboard", "Mouse", "Cpu", "Webcam", "Headphone"]
LEVELS = 3
PRICES = [0, 150, 400]

# Glowing accents: unlit, so they read as lights.
RGB = ["#FF006E", "#FFBE0B", "#3A86FF", "#06D6A0", "#8338EC"]


def glow(name, shape, position, scale, color, rotation=None):
    return part(name, shape, position, scale, color, rotation=rotation, shadow=False, lit=False)


def monitor(level):
    # The anchor is the screen's centre, 0.45 above the desk top.
    if level == 0:
        return [
            part("Frame", "Box", [0, 0, 0], [0.8, 0.5, 0.06], "#3A3A3A"),
            glow("Screen", "Box", [0, 0.01, -0.035], [0.72, 0.42, 0.01], "#5C7A99"),
            part("Neck", "Box", [0, -0.33, 0.03], [0.08, 0.2, 0.05], "#3A3A3A"),
            part("Foot", "Box", [0, -0.44, 0.0], [0.3, 0.02, 0.2], "#3A3A3A"),
        ]
    if level == 1:
        return [
            part("Frame", "Box", [0, 0.02, 0], [1.1, 0.65, 0.05], "#22223B"),
            glow("Screen", "Box", [0, 0.03, -0.03], [1.04, 0.58, 0.01], "#4EA8DE"),
            glow("Window", "Box", [-0.2, 0.1, -0.037], [0.4, 0.25, 0.005], "#DDF3FF"),
            part("Neck", "Box", [0, -0.35, 0.04], [0.1, 0.2, 0.06], "#4A4E69"),
            part("Foot", "Box", [0, -0.44, 0.0], [0.4, 0.02, 0.25], "#4A4E69"),
        ]
    # A wide curved screen: three panels, the outer ones turned towards the chair. It ends short of
    # the tower beside it.
    parts = [
        part("Frame Middle", "Box", [0, 0.04, 0], [0.66, 0.7, 0.05], "#111122"),
        part("Frame Left", "Box", [-0.556, 0.04, -0.082], [0.48, 0.7, 0.05], "#111122", rotation=[0, -20, 0]),
        part("Frame Right", "Box", [0.556, 0.04, -0.082], [0.48, 0.7, 0.05], "#111122", rotation=[0, 20, 0]),
        glow("Screen Middle", "Box", [0, 0.05, -0.03], [0.62, 0.63, 0.01], "#7B2CBF"),
        glow("Screen Left", "Box", [-0.546, 0.05, -0.11], [0.44, 0.63, 0.01], "#5A189A", rotation=[0, -20, 0]),
        glow("Screen Right", "Box", [0.546, 0.05, -0.11], [0.44, 0.63, 0.01], "#5A189A", rotation=[0, 20, 0]),
        glow("Game", "Box", [0, 0.02, -0.04], [0.36, 0.28, 0.005], "#F72585"),
        glow("Back Light", "Box", [0, 0.04, 0.04], [1.5, 0.05, 0.02], "#4CC9F0"),
        part("Neck", "Box", [0, -0.35, 0.05], [0.12, 0.2, 0.06], "#2B2D42"),
        part("Foot", "Box", [0, -0.44, 0.0], [0.6, 0.02, 0.28], "#2B2D42"),
    ]
    return parts


def keyboard(level):
    if level == 0:
        return [
            part("Base", "Box", [0, 0, 0], [0.6, 0.03, 0.2], "#D9D9D9"),
            part("Keys", "Box", [0, 0.02, 0], [0.55, 0.01, 0.16], "#BFBFBF"),
        ]
    if level == 1:
        return [
            part("Base", "Box", [0, 0, 0], [0.7, 0.035, 0.22], "#2B2D42"),
            part("Keys", "Box", [-0.05, 0.022, 0], [0.55, 0.012, 0.18], "#4A4E69"),
            part("Numpad", "Box", [0.29, 0.022, 0], [0.1, 0.012, 0.18], "#4A4E69"),
            glow("Power Light", "Box", [0.31, 0.02, 0.1], [0.02, 0.01, 0.01], "#06D6A0"),
        ]
    # A row of keys in each colour of the rainbow.
    rows = [glow(f"Key Row {i}", "Box", [-0.03, 0.025, -0.075 + i * 0.05], [0.62, 0.014, 0.035], RGB[i])
            for i in range(4)]
    return [
        part("Base", "Box", [0, 0, 0], [0.78, 0.04, 0.24], "#111122"),
        *rows,
        glow("Numpad", "Box", [0.34, 0.025, 0], [0.08, 0.014, 0.19], RGB[4]),
        glow("Under Light", "Box", [0, -0.015, -0.125], [0.78, 0.01, 0.01], "#4CC9F0"),
        part("Wrist Rest", "Box", [0, -0.005, -0.16], [0.7, 0.03, 0.07], "#2B2D42"),
    ]


def mouse(level):
    if level == 0:
        return [part("Body", "Box", [0, 0.01, 0], [0.06, 0.03, 0.1], "#D9D9D9")]
    if level == 1:
        return [
            part("Pad", "Box", [0, -0.015, 0], [0.22, 0.005, 0.2], "#3A86FF"),
            part("Body", "Sphere", [0, 0.015, 0], [0.07, 0.04, 0.11], "#2B2D42"),
            part("Wheel", "Box", [0, 0.035, 0.025], [0.01, 0.01, 0.02], "#8D99AE"),
        ]
    return [
        part("Pad", "Box", [0, -0.015, 0], [0.3, 0.005, 0.26], "#111122"),
        glow("Pad Edge", "Box", [0, -0.013, 0], [0.31, 0.003, 0.27], "#F72585"),
        part("Body", "Sphere", [0, 0.018, 0], [0.08, 0.045, 0.12], "#111122"),
        glow("Logo", "Sphere", [0, 0.03, -0.02], [0.03, 0.02, 0.03], "#06D6A0"),
        glow("Wheel", "Box", [0, 0.04, 0.025], [0.012, 0.012, 0.025], "#4CC9F0"),
    ]


def cpu(level):
    # The anchor is the tower's middle, 0.3 above the desk top; the front faces the chair (-z).
    if level == 0:
        return [
            part("Case", "Box", [0, -0.05, 0], [0.22, 0.5, 0.45], "#E8E2D0"),
            part("Drive", "Box", [0, 0.1, -0.23], [0.16, 0.04, 0.01], "#B7B09C"),
            part("Button", "Box", [0, -0.05, -0.23], [0.04, 0.04, 0.01], "#8D8775"),
        ]
    if level == 1:
        return [
            part("Case", "Box", [0, 0, 0], [0.26, 0.6, 0.5], "#2B2D42"),
            part("Front", "Box", [0, 0, -0.255], [0.22, 0.54, 0.01], "#1B1B1E"),
            glow("Power Light", "Sphere", [0, 0.22, -0.262], [0.03, 0.03, 0.01], "#4CC9F0"),
            glow("Light Strip", "Box", [0, -0.05, -0.262], [0.015, 0.3, 0.005], "#4CC9F0"),
        ]
    # A tower with a glass side and three lit fans behind its mesh front.
    fans = [glow(f"Fan {i}", "Cylinder", [0.0, 0.2 - i * 0.2, -0.28], [0.16, 0.01, 0.16], RGB[i],
                 rotation=[90, 0, 0]) for i in range(3)]
    return [
        part("Case", "Box", [0, 0, 0], [0.3, 0.66, 0.55], "#111122"),
        glow("Glass", "Box", [0.152, 0, 0], [0.005, 0.6, 0.5], "#3C096C"),
        glow("Board Light", "Box", [0.155, 0.05, 0.08], [0.005, 0.3, 0.2], "#F72585"),
        glow("Fan Glow", "Box", [0.155, -0.15, -0.1], [0.005, 0.15, 0.2], "#06D6A0"),
        *fans,
        glow("Top Light", "Box", [0, 0.332, 0], [0.28, 0.005, 0.53], "#4CC9F0"),
    ]


def webcam(level):
    # On top of the monitor, looking at the chair; its clip hangs down behind the lowest monitor.
    clip = part("Clip", "Box", [0, -0.08, 0.05], [0.04, 0.16, 0.02], "#2B2D42")
    if level == 0:
        return [
            clip,
            part("Body", "Box", [0, 0, 0], [0.1, 0.05, 0.05], "#3A3A3A"),
            part("Lens", "Sphere", [0, 0, -0.026], [0.025, 0.025, 0.01], "#111111"),
        ]
    if level == 1:
        return [
            part("Body", "Capsule", [0, 0.01, 0], [0.16, 0.06, 0.06], "#22223B", rotation=[0, 0, 90]),
            part("Lens", "Sphere", [0, 0.01, -0.032], [0.04, 0.04, 0.015], "#0B0B14"),
            glow("Light", "Sphere", [0.05, 0.01, -0.032], [0.012, 0.012, 0.005], "#06D6A0"),
            clip,
        ]
    # A ring light around the lens.
    return [
        glow("Ring", "Cylinder", [0, 0.12, -0.01], [0.34, 0.01, 0.34], "#FFF3C4", rotation=[90, 0, 0]),
        part("Ring Middle", "Cylinder", [0, 0.12, -0.018], [0.2, 0.01, 0.2], "#1B1B1E", rotation=[90, 0, 0]),
        part("Body", "Capsule", [0, 0.12, -0.03], [0.12, 0.06, 0.06], "#111122", rotation=[0, 0, 90]),
        part("Lens", "Sphere", [0, 0.12, -0.06], [0.045, 0.045, 0.015], "#0B0B14"),
        glow("Light", "Sphere", [0.04, 0.12, -0.062], [0.012, 0.012, 0.005], "#FF006E"),
        part("Arm", "Box", [0, 0.03, 0.0], [0.03, 0.16, 0.03], "#2B2D42"),
        clip,
    ]


def headphone(level):
    # Worn: the anchor is the middle of the character's head, which faces +z.
    band, cup, pad = [("#5C5C5C", "#3A3A3A", "#6B6B6B"), ("#22223B", "#3A86FF", "#1B1B1E"),
                      ("#111122", "#F72585", "#111122")][level]
    cup_size = [0.14, 0.17, 0.2][level]
    parts = [
        part("Band", "Box", [0, 0.245, 0], [0.44, 0.04, 0.07], band),
        part("Side L", "Box", [-0.225, 0.14, 0], [0.03, 0.2, 0.05], band),
        part("Side R", "Box", [0.225, 0.14, 0], [0.03, 0.2, 0.05], band),
        part("Cup L", "Cylinder", [-0.23, 0.02, 0], [cup_size, 0.05, cup_size], cup, rotation=[0, 0, 90]),
        part("Cup R", "Cylinder", [0.23, 0.02, 0], [cup_size, 0.05, cup_size], cup, rotation=[0, 0, 90]),
        part("Pad", "Box", [0, 0.225, 0], [0.3, 0.015, 0.05], pad),
    ]
    if level >= 1:
        parts.append(part("Mic", "Capsule", [-0.2, -0.05, 0.1], [0.025, 0.08, 0.025], band,
                          rotation=[60, 0, 0]))
    if level == 2:
        parts += [glow("Ring L", "Cylinder", [-0.26, 0.02, 0], [cup_size * 0.7, 0.005, cup_size * 0.7], "#4CC9F0",
                       rotation=[0, 0, 90]),
                  glow("Ring R", "Cylinder", [0.26, 0.02, 0], [cup_size * 0.7, 0.005, cup_size * 0.7], "#4CC9F0",
                       rotation=[0, 0, 90]),
                  glow("Mic Tip", "Sphere", [-0.2, -0.09, 0.17], [0.035, 0.035, 0.035], "#FF006E")]
    return parts


PART_LEVELS = {"Monitor": monitor, "Keyboard": keyboard, "Mouse": mouse, "Cpu": cpu, "Webcam": webcam,
               "Headphone": headphone}


def level_prefab_name(name, level):
    return f"{name} Level {level}"


def parts_asset():
    return {"type": "PcUpgradeSo", "pcUpgrades": [
        {"pcUpgradeType": name, "pcUpgradeTypeInfos": [
            {"index": level, "upgradeModel": f"prefab:{level_prefab_name(name, level)}",
             "upgradeValue": PRICES[level], "modelIconSprite": f"pc_{name.lower()}_level_{level}"}
            for level in range(LEVELS)]}
        for name in PARTS]}


def files():
    made = {f"prefabs/{level_prefab_name(name, level)}.json":
            {"name": level_prefab_name(name, level), "children": PART_LEVELS[name](level)}
            for name in PARTS for level in range(LEVELS)}
    made["data/Pc Upgrade.json"] = parts_asset()
    return made


if __name__ == "__main__":
    write_prefabs(files())

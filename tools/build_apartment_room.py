#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Room.json: the room (floor, walls, windows, roof, door, the lawn
outside) and the furniture, built from primitives, with the colliders that keep the character out
and the use areas beside each piece. The roof manager on the room hides the roof from the camera.
Also writes the furniture's level models (assets/prefabs/PIECE Level N.json), which the pieces
spawn at run time, and the pooled burst played over a piece (assets/prefabs/Task Complete Particle.json).

Run from the repository root: tools/build_apartment_room.py [--out DIR]
"""
import argparse
import json
import pathlib

from build_guidance import indicator_point
from scenegen import ASSETS, part, write_files

# The room: x from -4 to 4, z from -5 to 5, walls 3 high; the camera looks from -z.
W, D, H, T = 8.0, 10.0, 3.0, 0.2


def solid(name, position, size, children, tag=""):
    """A piece of furniture: a collider the character cannot pass, its model parts as children."""
    obj = {"name": name, "position": position,
           "components": [{"type": "BoxCollider", "size": size}],
           "children": children}
    if tag:
        obj["tag"] = tag
    return obj


def use_area(size, center):
    return {"name": "Use Area", "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": size, "center": center}]}


def wall(name, position, size, color, tag="", children=None):
    """A wall: its collider on the object, its unit-box surface scaled on a child. A wall tagged
    "backwall" can come between the follow camera and the room, and hides while it does."""
    obj = {"name": name, "position": position,
           "components": [{"type": "BoxCollider", "size": size}],
           "children": [part("Surface", "Box", [0, 0, 0], size, color, shadow=False)] + (children or [])}
    if tag:
        obj["tag"] = tag
    if tag == "backwall":
        obj["components"].append({"type": "InteriorWalManager", "wallMeshRenderer": f"Room/{name}/Surface"})
    return obj


def room():
    floor_color, wall_color, side_color = "#E9C9A0", "#F3E6D3", "#EAD9C2"
    # The roof manager hides the roof so the camera sees in.
    return {"name": "Room", "components": [{"type": "InteriorRoofManager", "roof": "Room/Roof"}], "children": [
        part("Floor", "Plane", [0, 0, 0], [W / 10, 1, D / 10], floor_color, shadow=False),
        # Outside: the lawn and the path to the street, seen past the front wall.
        part("Lawn", "Plane", [0, -0.03, -6], [4.0, 1, 3.4], "#9CCB6B", shadow=False),
        part("Path", "Plane", [-0.6, -0.02, -9.5], [0.16, 1, 0.9], "#D9CBB3", shadow=False),
        {"name": "Floor Collider", "position": [0, -0.1, 0],
         "components": [{"type": "BoxCollider", "size": [W + 2, 0.2, D + 2]}]},
        part("Rug", "Cylinder", [0.2, 0.01, -0.6], [3.2, 0.01, 2.4], "#F28482", shadow=False),
        wall("Back Wall", [0, H / 2, D / 2 + T / 2], [W + 2 * T, H, T], wall_color, children=[
            part("Window Left", "Box", [-2.2, 0.3, -0.11], [1.6, 1.1, 0.05], "#A9DEF9", lit=False, shadow=False),
            part("Window Right", "Box", [1.6, 0.3, -0.11], [1.6, 1.1, 0.05], "#A9DEF9", lit=False, shadow=False),
        ]),
        wall("Left Wall", [-W / 2 - T / 2, H / 2, 0], [T, H, D], side_color),
        wall("Right Wall", [W / 2 + T / 2, H / 2, 0], [T, H, D], side_color, tag="backwall"),
        # The front wall stands between the follow camera and the room: it hides while in the way.
        wall("Front Wall Left", [-2.6, H / 2, -D / 2 - T / 2], [2.8, H, T], wall_color, tag="backwall"),
        wall("Front Wall Right", [1.6, H / 2, -D / 2 - T / 2], [4.8, H, T], wall_color, tag="backwall"),
        # The door hides with the front wall around it.
        {"name": "Exit Door", "tag": "backwall", "position": [-0.6, 0, -D / 2 - T / 2],
         "components": [{"type": "BoxCollider", "size": [1.2, H, T], "center": [0, H / 2, 0]},
                        {"type": "InteriorWalManager", "wallMeshRenderer": "Room/Exit Door/Door Panel",
                         "wallHighMeshRenderer": "Room/Exit Door/Handle"}],
         "children": [
            part("Door Panel", "Box", [0, 1.05, 0], [1.2, 2.1, 0.12], "#9C6644"),
            part("Handle", "Sphere", [0.45, 1.05, 0.1], [0.1, 0.1, 0.1], "#FFD166"),
            indicator_point([0, 2.5, 0.4]),
            # Walking into the doorway leaves for the street; coming home puts the character just
            # inside, clear of it.
            {"name": "Use Area", "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [1.4, 2.0, 1.2], "center": [0, 1.0, 0.8]},
                {"type": "InteriorDoor"},
                {"type": "InteriorDoorManager", "sceneInfo": "data/Scene Info", "player": "Player",
                 "playerBody": "Player/Player Body",
                 "arrivalPosition": [-0.6, 0, -3.0], "arrivalForward": [0, 0, 1]}]},
        ]},
        part("Roof", "Box", [0, H + 0.1, 0], [W + 2 * T, 0.2, D + 2 * T], "#B56576", shadow=False),
    ]}


# Each piece of furniture is upgradeable: its model is one of three levels, spawned at run time under
# its "Model" object from the prefabs below. Level 0 is the plain starting look; 1 and 2 are richer.
PIECES = {  # piece name: (prefab stem, furniture type)
    "Bed": ("Bed", "Bed"),
    "Desk": ("Desk", "Table"),
    "Fridge": ("Fridge", "Fridge"),
    "Arcade Machine": ("Arcade Machine", "ArcadeMachine"),
}
LEVELS = 3


def bed_level(level):
    if level == 0:
        return [
            part("Frame", "Box", [0, 0.25, 0], [2.0, 0.5, 3.0], "#8D6E63"),
            part("Mattress", "Box", [0, 0.6, 0], [1.8, 0.25, 2.8], "#F8F9FA"),
            part("Blanket", "Box", [0, 0.75, -0.4], [1.85, 0.08, 2.0], "#5FA8D3"),
            part("Pillow", "Box", [0, 0.8, 1.05], [1.3, 0.2, 0.5], "#FFFFFF"),
        ]
    if level == 1:
        return [
            part("Frame", "Box", [0, 0.25, 0], [2.0, 0.5, 3.0], "#6D4C41"),
            part("Headboard", "Box", [0, 0.8, 1.45], [2.0, 1.1, 0.12], "#5D4037"),
            part("Mattress", "Box", [0, 0.62, 0], [1.85, 0.3, 2.8], "#FFFDF7"),
            part("Blanket", "Box", [0, 0.8, -0.35], [1.9, 0.1, 2.1], "#9B5DE5"),
            part("Blanket Stripe", "Box", [0, 0.86, 0.55], [1.92, 0.04, 0.25], "#F15BB5"),
            part("Pillow Left", "Box", [-0.45, 0.86, 1.1], [0.75, 0.2, 0.45], "#FFFFFF"),
            part("Pillow Right", "Box", [0.45, 0.86, 1.1], [0.75, 0.2, 0.45], "#FFFFFF"),
        ]
    return [
        part("Frame", "Box", [0, 0.28, 0], [2.2, 0.56, 3.1], "#3D405B"),
        part("Headboard", "Box", [0, 1.0, 1.5], [2.2, 1.5, 0.16], "#2B2D42"),
        part("Headboard Trim", "Box", [0, 1.76, 1.5], [2.24, 0.06, 0.2], "#FFD166", lit=False),
        part("Mattress", "Box", [0, 0.7, 0], [2.05, 0.32, 2.9], "#FFFFFF"),
        part("Blanket", "Box", [0, 0.9, -0.3], [2.1, 0.12, 2.3], "#F4A261"),
        part("Blanket Fold", "Box", [0, 0.97, 0.75], [2.12, 0.06, 0.3], "#E76F51"),
        part("Pillow Left", "Box", [-0.5, 0.95, 1.15], [0.8, 0.24, 0.48], "#FFF3E0"),
        part("Pillow Right", "Box", [0.5, 0.95, 1.15], [0.8, 0.24, 0.48], "#FFF3E0"),
        part("Nightstand", "Box", [1.45, 0.3, 1.2], [0.55, 0.6, 0.55], "#3D405B"),
        part("Lamp", "Sphere", [1.45, 0.8, 1.2], [0.32, 0.32, 0.32], "#FFE8A3", lit=False),
    ]


def desk_level(level):
    if level == 0:
        return [
            part("Top", "Box", [0, 0.78, 0], [2.4, 0.08, 1.2], "#B08968"),
            part("Leg Left", "Box", [-1.1, 0.37, 0], [0.1, 0.74, 1.1], "#7F5539"),
            part("Leg Right", "Box", [1.1, 0.37, 0], [0.1, 0.74, 1.1], "#7F5539"),
            part("Chair Seat", "Box", [0, 0.45, -1.05], [0.7, 0.1, 0.7], "#3D405B"),
            part("Chair Back", "Box", [0, 0.85, -1.38], [0.7, 0.7, 0.08], "#3D405B"),
        ]
    if level == 1:
        return [
            part("Top", "Box", [0, 0.78, 0], [2.4, 0.08, 1.2], "#DDB892"),
            part("Drawers", "Box", [0.8, 0.37, 0], [0.7, 0.74, 1.1], "#9C6644"),
            part("Drawer Line", "Box", [0.8, 0.45, -0.56], [0.6, 0.03, 0.02], "#FFE8D6", lit=False),
            part("Leg Left", "Box", [-1.1, 0.37, 0], [0.1, 0.74, 1.1], "#9C6644"),
            part("Chair Seat", "Box", [0, 0.48, -1.05], [0.75, 0.12, 0.72], "#D62828"),
            part("Chair Back", "Box", [0, 0.92, -1.39], [0.75, 0.8, 0.1], "#D62828"),
            part("Arm Left", "Box", [-0.4, 0.65, -1.05], [0.06, 0.06, 0.6], "#2B2D42"),
            part("Arm Right", "Box", [0.4, 0.65, -1.05], [0.06, 0.06, 0.6], "#2B2D42"),
            part("Chair Post", "Cylinder", [0, 0.22, -1.05], [0.1, 0.22, 0.1], "#2B2D42"),
        ]
    return [
        part("Top", "Box", [0, 0.78, 0], [2.6, 0.08, 1.3], "#2B2D42"),
        part("Side Top", "Box", [-1.55, 0.78, -0.45], [0.6, 0.08, 1.0], "#2B2D42"),
        part("Light Strip", "Box", [0, 0.73, -0.66], [2.5, 0.03, 0.02], "#4CC9F0", lit=False),
        part("Drawers", "Box", [0.9, 0.37, 0], [0.7, 0.74, 1.2], "#3A3D5C"),
        part("Leg Left", "Box", [-1.2, 0.37, 0], [0.12, 0.74, 1.2], "#3A3D5C"),
        part("Leg Side", "Box", [-1.7, 0.37, -0.85], [0.12, 0.74, 0.12], "#3A3D5C"),
        part("Chair Seat", "Box", [0, 0.5, -1.05], [0.8, 0.14, 0.75], "#1B1B1E"),
        part("Chair Back", "Box", [0, 1.08, -1.42], [0.8, 1.1, 0.12], "#1B1B1E"),
        part("Chair Stripe", "Box", [0, 1.08, -1.35], [0.22, 1.0, 0.02], "#7209B7", lit=False),
        part("Headrest", "Box", [0, 1.68, -1.42], [0.5, 0.2, 0.14], "#7209B7"),
        part("Chair Post", "Cylinder", [0, 0.22, -1.05], [0.12, 0.22, 0.12], "#4A4E69"),
        part("Chair Base", "Cylinder", [0, 0.04, -1.05], [0.7, 0.04, 0.7], "#4A4E69"),
    ]


def fridge_level(level):
    if level == 0:
        return [
            part("Body", "Box", [0, 1.1, 0], [1.0, 2.2, 1.0], "#F1FAEE"),
            part("Door Line", "Box", [0.51, 1.4, 0], [0.02, 0.03, 0.9], "#A8DADC", lit=False),
            part("Handle", "Box", [0.53, 1.0, 0.3], [0.04, 0.5, 0.06], "#457B9D"),
        ]
    if level == 1:
        return [
            part("Body", "Box", [0, 1.15, 0], [1.0, 2.3, 1.1], "#CDE7F0"),
            part("Door Line", "Box", [0.51, 1.5, 0], [0.02, 0.03, 1.0], "#6C8EA0", lit=False),
            part("Handle Top", "Box", [0.54, 1.85, 0.35], [0.05, 0.45, 0.07], "#264653"),
            part("Handle Bottom", "Box", [0.54, 1.0, 0.35], [0.05, 0.6, 0.07], "#264653"),
            part("Magnet", "Sphere", [0.52, 1.75, -0.2], [0.06, 0.14, 0.14], "#F94144"),
        ]
    return [
        part("Body", "Box", [0, 1.2, 0], [1.0, 2.4, 1.6], "#B8C4CC"),
        part("Door Split", "Box", [0.51, 1.2, 0], [0.02, 2.3, 0.03], "#6C7A89", lit=False),
        part("Handle Left", "Box", [0.55, 1.3, -0.12], [0.05, 0.9, 0.06], "#E0E6EA"),
        part("Handle Right", "Box", [0.55, 1.3, 0.12], [0.05, 0.9, 0.06], "#E0E6EA"),
        part("Display", "Box", [0.52, 1.75, -0.45], [0.02, 0.3, 0.4], "#4CC9F0", lit=False),
        part("Water Tap", "Box", [0.52, 1.2, -0.45], [0.04, 0.3, 0.3], "#2B2D42"),
    ]


def arcade_level(level):
    # The lit screen is its own object, shown only while a game is played.
    if level == 0:
        parts = [
            part("Cabinet", "Box", [0, 1.0, 0], [0.9, 2.0, 0.9], "#7B2CBF"),
            part("Screen", "Box", [-0.46, 1.35, 0], [0.02, 0.55, 0.65], "#1B1B3A", lit=False),
            part("Play Screen", "Box", [-0.47, 1.35, 0], [0.02, 0.55, 0.65], "#80FFDB", lit=False),
            part("Panel", "Box", [-0.55, 0.95, 0], [0.3, 0.08, 0.8], "#3C096C"),
            part("Stick", "Sphere", [-0.6, 1.05, -0.15], [0.1, 0.1, 0.1], "#FF006E"),
        ]
    elif level == 1:
        parts = [
            part("Cabinet", "Box", [0, 1.0, 0], [0.9, 2.0, 0.9], "#F72585"),
            part("Marquee", "Box", [-0.3, 1.9, 0], [0.32, 0.2, 0.92], "#FFD60A", lit=False),
            part("Screen", "Box", [-0.46, 1.35, 0], [0.02, 0.6, 0.72], "#1B1B3A", lit=False),
            part("Play Screen", "Box", [-0.47, 1.35, 0], [0.02, 0.6, 0.72], "#72EFDD", lit=False),
            part("Panel", "Box", [-0.55, 0.95, 0], [0.32, 0.08, 0.85], "#3A0CA3"),
            part("Stick", "Sphere", [-0.6, 1.05, -0.2], [0.11, 0.11, 0.11], "#4CC9F0"),
            part("Button A", "Sphere", [-0.6, 1.0, 0.1], [0.08, 0.05, 0.08], "#FFD60A"),
            part("Button B", "Sphere", [-0.6, 1.0, 0.28], [0.08, 0.05, 0.08], "#06D6A0"),
        ]
    else:
        parts = [
            part("Cabinet", "Box", [0, 1.15, 0], [1.0, 2.3, 1.1], "#240046"),
            part("Side Light Left", "Box", [-0.2, 1.15, -0.56], [0.7, 2.2, 0.02], "#F72585", lit=False),
            part("Side Light Right", "Box", [-0.2, 1.15, 0.56], [0.7, 2.2, 0.02], "#4CC9F0", lit=False),
            part("Marquee", "Box", [-0.35, 2.15, 0], [0.36, 0.26, 1.1], "#FFD60A", lit=False),
            part("Screen", "Box", [-0.51, 1.5, 0], [0.02, 0.75, 0.9], "#10002B", lit=False),
            part("Play Screen", "Box", [-0.52, 1.5, 0], [0.02, 0.75, 0.9], "#B8F2E6", lit=False),
            part("Panel", "Box", [-0.62, 1.0, 0], [0.36, 0.1, 1.0], "#5A189A"),
            part("Stick Left", "Sphere", [-0.68, 1.1, -0.3], [0.12, 0.12, 0.12], "#FF006E"),
            part("Stick Right", "Sphere", [-0.68, 1.1, 0.1], [0.12, 0.12, 0.12], "#4CC9F0"),
            part("Button A", "Sphere", [-0.68, 1.06, -0.1], [0.08, 0.05, 0.08], "#FFD60A"),
            part("Button B", "Sphere", [-0.68, 1.06, 0.3], [0.08, 0.05, 0.08], "#06D6A0"),
        ]
    return parts


LEVEL_PARTS = {"Bed": bed_level, "Desk": desk_level, "Fridge": fridge_level, "Arcade Machine": arcade_level}


def level_prefab_name(piece, level):
    return f"{PIECES[piece][0]} Level {level}"


def level_prefab(piece, level):
    name = level_prefab_name(piece, level)
    model = {"name": name, "children": LEVEL_PARTS[piece](level)}
    if piece == "Arcade Machine":
        model["components"] = [{"type": "ArcadeMachine", "playMonitor": f"{name}/Play Screen"}]
        for child in model["children"]:
            if child["name"] == "Play Screen":
                child["active"] = False
    return model


def interaction_icon(height):
    """The marker floating over a piece: it bobs while someone stands at the piece."""
    return {"name": "Interaction Icon", "position": [0, height, 0], "children": [
        part("Bubble", "Sphere", [0, 0, 0], [0.42, 0.42, 0.42], "#FFD166", lit=False, shadow=False),
        part("Dot", "Sphere", [0, 0, -0.2], [0.16, 0.16, 0.06], "#FFFFFF", lit=False, shadow=False),
        part("Tip", "Cylinder", [0, -0.3, 0], [0.1, 0.14, 0.1], "#F4A236", lit=False, shadow=False),
    ]}


def upgradeable(name, position, size, icon_height, area_size, area_center, extra=None, indicator_height=None):
    """A piece of furniture: its solid collider, the parent its level model is spawned under, the
    floating icon, the point the tutorial's indicator leads to (when it leads to the piece itself: over
    the model's edge on the side of the use area, so the icon marks the side to walk up to) and the use
    area, which carries the piece's upgrade component."""
    prefab, kind = PIECES[name]
    path = f"Furniture/{name}"
    return solid(name, position, size, [
        {"name": "Model"},
        *(extra or []),
        interaction_icon(icon_height),
        *([indicator_point([area_center[0] / 2, indicator_height, area_center[2] / 2])]
          if indicator_height is not None else []),
        {"name": "Use Area", "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": area_size, "center": area_center},
            {"type": "UpgradeAbleManager",
             "apartmentUpgradeType": kind,
             "modelSpawnTransform": f"{path}/Model",
             "apartmentUpgradeAbleSo": "data/Apartment Upgrade",
             "modelSpawnAnimationSo": "data/Model Spawn Animation",
             "interactionIcon": f"{path}/Interaction Icon",
             "interactionIconSo": "data/Interaction Icon"}]},
    ])


def upgradeable_paths():
    """The use areas holding the pieces' upgrade components, in registry order."""
    return [f"Furniture/{name}/Use Area" for name in PIECES]


def furniture():
    # The PC's parts are spawned on these anchors at their saved levels (tools/build_pc_parts.py);
    # the headphones go on the character's head instead.
    anchors = {"monitor": ("Monitor Anchor", [0, 0.45, 0.2]), "keyboard": ("Keyboard Anchor", [0, 0.02, -0.25]),
               "mouse": ("Mouse Anchor", [0.6, 0.02, -0.25]), "cpu": ("Cpu Anchor", [-1.0, 0.3, 0.1]),
               "webcam": ("Webcam Anchor", [0, 0.82, 0.2])}
    pc_path = "Furniture/Desk/PC"
    pc = {"name": "PC", "position": [0, 0.82, 0.15],
          "components": [{"type": "ApartmentPcPartsManager",
                          **{f"{key}Parent": f"{pc_path}/{name}" for key, (name, _) in anchors.items()},
                          "pcUpgradeSo": "data/Pc Upgrade"}],
          "children": [{"name": name, "position": at} for name, at in anchors.values()] +
                      # The desk's indicator leads to the PC: over the keyboard, at the front edge where
                      # the chair is, the side the desk is used from.
                      [indicator_point([0, 0.85, -1.1])]}
    return {"name": "Furniture", "children": [
        # Each indicator point sits just over the model and under the floating icon.
        upgradeable("Bed", [-2.7, 0, 3.2], [2.0, 1.0, 3.0], 2.3, [1.2, 2.0, 3.0], [1.6, 1.0, 0],
                    indicator_height=1.4),
        # The PC stands on every desk level; its parts are placed on its anchors.
        upgradeable("Desk", [2.3, 0, 3.9], [2.4, 1.6, 1.2], 2.9, [2.0, 2.0, 1.4], [0, 1.0, -1.5], extra=[pc]),
        upgradeable("Fridge", [-3.4, 0, -1.8], [1.0, 2.2, 1.0], 3.0, [1.4, 2.0, 1.6], [1.2, 1.0, 0],
                    indicator_height=2.5),
        upgradeable("Arcade Machine", [3.3, 0, -0.8], [1.0, 2.0, 1.0], 2.9, [1.6, 2.0, 1.4], [-1.3, 1.0, 0],
                    indicator_height=2.3),
        part("Plant", "Sphere", [-3.4, 0.7, 4.6], [0.8, 0.9, 0.8], "#52B788"),
        part("Pot", "Cylinder", [-3.4, 0.2, 4.6], [0.5, 0.2, 0.5], "#E76F51"),
    ]}


def upgrades():
    """Finds a piece by its type for the panels, and routes the pieces' enter and leave to them."""
    return {"name": "Upgrades", "components": [{"type": "ApartmentUpgradeManager"}, {"type": "UpgradeUiManager"}]}


def task_complete_particle():
    """The burst over a piece when it is upgraded or an activity there ends; pooled, it returns
    itself to the pool when its lifetime runs out."""
    return {"name": "Task Complete Particle", "position": [0, 1.6, 0], "components": [
        {"type": "ParticleBurst", "count": 36, "lifetime": 1.0, "speedMin": 2.0, "speedMax": 4.5,
         "spreadAngle": 70, "gravity": 5.0, "startSize": 0.22, "endSize": 0.0, "color": "#FFD166",
         "texture": "sparkle"},
        {"type": "ObjectActiveLifeTime", "objectLifeTime": 1.2},
        {"type": "UniversalPoolAble", "objectName": "Task Complete Particle"}]}


def write_prefabs(prefabs):
    """Writes each {"prefabs/NAME.json": OBJECT} under assets/ (or --out DIR)."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", type=pathlib.Path, default=ASSETS)
    out = parser.parse_known_args()[0].out
    for relative, prefab in prefabs.items():
        target = out / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(json.dumps(prefab, indent=2) + "\n", encoding="utf-8")
        print(target)


def prefabs():
    files = {f"prefabs/{level_prefab_name(p, n)}.json": level_prefab(p, n) for p in PIECES for n in range(LEVELS)}
    files["prefabs/Task Complete Particle.json"] = task_complete_particle()
    return files


if __name__ == "__main__":
    write_files({"scenes/Apartment/Room.json": [room(), furniture(), upgrades()]}, __doc__)
    write_prefabs(prefabs())

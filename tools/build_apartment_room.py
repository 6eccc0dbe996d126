#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Room.json: the room (floor, walls, windows, roof, door, the lawn
outside) and the furniture, built from primitives, with the colliders that keep the character out
and the use areas beside each piece. The roof manager on the room hides the roof from the camera.

Run from the repository root: tools/build_apartment_room.py [--out DIR]
"""
from scenegen import part, write_files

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
            use_area([1.4, 2.0, 1.2], [0, 1.0, 0.8]),
        ]},
        part("Roof", "Box", [0, H + 0.1, 0], [W + 2 * T, 0.2, D + 2 * T], "#B56576", shadow=False),
    ]}


def furniture():
    return {"name": "Furniture", "children": [
        solid("Bed", [-2.7, 0, 3.2], [2.0, 1.0, 3.0], [
            part("Frame", "Box", [0, 0.25, 0], [2.0, 0.5, 3.0], "#8D6E63"),
            part("Mattress", "Box", [0, 0.6, 0], [1.8, 0.25, 2.8], "#F8F9FA"),
            part("Blanket", "Box", [0, 0.75, -0.4], [1.85, 0.08, 2.0], "#5FA8D3"),
            part("Pillow", "Box", [0, 0.8, 1.05], [1.3, 0.2, 0.5], "#FFFFFF"),
            use_area([1.2, 2.0, 3.0], [1.6, 1.0, 0]),
        ]),
        solid("Desk", [2.3, 0, 3.9], [2.4, 1.6, 1.2], [
            part("Top", "Box", [0, 0.78, 0], [2.4, 0.08, 1.2], "#B08968"),
            part("Leg Left", "Box", [-1.1, 0.37, 0], [0.1, 0.74, 1.1], "#7F5539"),
            part("Leg Right", "Box", [1.1, 0.37, 0], [0.1, 0.74, 1.1], "#7F5539"),
            {"name": "PC", "position": [0, 0.82, 0.15], "children": [
                part("Monitor", "Box", [0, 0.45, 0.2], [1.1, 0.65, 0.06], "#22223B"),
                part("Screen", "Box", [0, 0.47, 0.16], [1.0, 0.55, 0.02], "#4EA8DE", lit=False),
                part("Stand", "Box", [0, 0.1, 0.25], [0.12, 0.2, 0.12], "#4A4E69"),
                {"name": "Monitor Anchor", "position": [0, 0.45, 0.2]},
                {"name": "Keyboard Anchor", "position": [0, 0.02, -0.25]},
                {"name": "Mouse Anchor", "position": [0.6, 0.02, -0.25]},
                {"name": "Cpu Anchor", "position": [-0.9, 0.3, 0.1]},
                {"name": "Webcam Anchor", "position": [0, 0.82, 0.2]},
                {"name": "Headphone Anchor", "position": [0.85, 0.05, 0.1]},
            ]},
            part("Chair Seat", "Box", [0, 0.45, -1.05], [0.7, 0.1, 0.7], "#3D405B"),
            part("Chair Back", "Box", [0, 0.85, -1.38], [0.7, 0.7, 0.08], "#3D405B"),
            use_area([2.0, 2.0, 1.4], [0, 1.0, -1.5]),
        ]),
        solid("Fridge", [-3.4, 0, -1.8], [1.0, 2.2, 1.0], [
            part("Body", "Box", [0, 1.1, 0], [1.0, 2.2, 1.0], "#F1FAEE"),
            part("Door Line", "Box", [0.51, 1.4, 0], [0.02, 0.03, 0.9], "#A8DADC", lit=False),
            part("Handle", "Box", [0.53, 1.0, 0.3], [0.04, 0.5, 0.06], "#457B9D"),
            use_area([1.4, 2.0, 1.6], [1.2, 1.0, 0]),
        ]),
        solid("Arcade Machine", [3.3, 0, -0.8], [1.0, 2.0, 1.0], [
            part("Cabinet", "Box", [0, 1.0, 0], [0.9, 2.0, 0.9], "#7B2CBF"),
            part("Screen", "Box", [-0.46, 1.35, 0], [0.02, 0.55, 0.65], "#80FFDB", lit=False),
            part("Panel", "Box", [-0.55, 0.95, 0], [0.3, 0.08, 0.8], "#3C096C"),
            part("Stick", "Sphere", [-0.6, 1.05, -0.15], [0.1, 0.1, 0.1], "#FF006E"),
            use_area([1.6, 2.0, 1.4], [-1.3, 1.0, 0]),
        ]),
        part("Plant", "Sphere", [-3.4, 0.7, 4.6], [0.8, 0.9, 0.8], "#52B788"),
        part("Pot", "Cylinder", [-3.4, 0.2, 4.6], [0.5, 0.2, 0.5], "#E76F51"),
    ]}


if __name__ == "__main__":
    write_files({"scenes/Apartment/Room.json": [room(), furniture()]}, __doc__)

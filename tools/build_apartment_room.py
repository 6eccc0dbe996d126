#!/usr/bin/env python3
"""Writes the room of assets/scenes/Apartment.json: floor, walls, windows, roof, door and furniture
built from primitives, with the colliders that keep the character out and the use areas beside each
piece, and the character with its animator poses. The managers, the camera and the screens of the
scene file are kept as they are (tools/build_apartment_ui.py writes the screens).

Run from the repository root: tools/build_apartment_room.py
"""
import json
import pathlib

SCENE = pathlib.Path("assets/scenes/Apartment.json")

# The room: x from -4 to 4, z from -5 to 5, walls 3 high; the camera looks from -z.
W, D, H, T = 8.0, 10.0, 3.0, 0.2


def part(name, shape, position, scale, color, rotation=None, shadow=True, lit=True):
    obj = {"name": name, "position": position, "scale": scale,
           "components": [{"type": "MeshRenderer", "shape": shape, "color": color,
                           "castShadow": shadow, "lit": lit}]}
    if rotation:
        obj["rotation"] = rotation
    return obj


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
    return {"name": "Room", "children": [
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


FOLLOW_OFFSET = [0, 11.5, -7.5]
START = [0, 0, -2.5]


def fixed_camera(name, camera_type, position, look_at_offset, target):
    return {"name": name, "position": position, "active": False, "components": [
        {"type": "VirtualCamera", "lookAt": target, "lookAtOffset": look_at_offset, "fieldOfView": 50},
        {"type": "CameraTypeReference", "cameraType": camera_type, "virtualCamera": f"Cameras/{name}"}]}


def cameras():
    """The virtual cameras the camera manager switches between, framed for a portrait screen. The
    follow camera carries the trigger that finds the walls between it and the character."""
    follow = {"name": "Follow Camera", "components": [
        {"type": "VirtualCamera", "follow": "Player", "followOffset": FOLLOW_OFFSET,
         "lookAt": "Player", "lookAtOffset": [0, 1, 0], "fieldOfView": 55},
        {"type": "CameraTypeReference", "cameraType": "FollowCamera", "virtualCamera": "Cameras/Follow Camera"},
        {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 2.4, 12.5], "center": [0, 0, 7.5]},
        {"type": "Rigidbody", "isKinematic": True},
        {"type": "FollowCameraManager"}]}
    return {"name": "Cameras", "children": [
        follow,
        fixed_camera("MiniGame Camera", "MiniGameCamera", [2.3, 2.4, 1.6], [0, 1.2, 0.3], "Furniture/Desk/PC"),
        fixed_camera("Sit Camera", "SitCamera", [0.6, 3.6, 0.4], [0, 0.4, 0], "Furniture/Desk/PC"),
        fixed_camera("Sleep Camera", "SleepCamera", [-0.6, 4.2, 1.0], [0, 0.6, 0], "Furniture/Bed"),
        fixed_camera("Food Camera", "FoodCamera", [-0.8, 3.4, -3.6], [0, 1.2, 0], "Furniture/Fridge"),
        fixed_camera("Arcade Camera", "ArcadeCamera", [1.2, 3.4, -3.0], [0, 1.2, 0], "Furniture/Arcade Machine"),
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


def bone(bone_name, rotation=None, position=None):
    pose = {"bone": bone_name}
    if rotation:
        pose["rotation"] = rotation
    if position:
        pose["hasPosition"] = True
        pose["position"] = position
    return pose


def swing(bone_name, amplitude, frequency, phase=0.0):
    return {"bone": bone_name, "amplitude": amplitude, "frequency": frequency, "phase": phase}


def limbs(state, legs_deg, arms_deg, frequency):
    """Legs and arms swinging in opposition, the walk and run cycles."""
    state["swings"] = [
        swing("Hips/Leg L", [legs_deg, 0, 0], frequency), swing("Hips/Leg R", [legs_deg, 0, 0], frequency, 0.5),
        swing("Torso/Arm L", [arms_deg, 0, 0], frequency, 0.5), swing("Torso/Arm R", [arms_deg, 0, 0], frequency),
    ]
    return state


def character():
    """The player: a root that walks (capsule controller), a body that turns, and a model of parts
    whose limbs hang from joints the animator swings."""
    skin, shirt, trousers, hair = "#F1C27D", "#FF8FA3", "#3A506B", "#5E3023"
    model = {"name": "Character Model", "components": [{"type": "Animator", "defaultState": "Idle",
        "states": [
            {"name": "Idle", "swings": [swing("Torso", [2, 0, 0], 0.5)]},
            limbs({"name": "Walk"}, 28, 22, 1.8),
            limbs({"name": "Run"}, 45, 40, 2.8),
            {"name": "Sit", "bones": [bone("Hips/Leg L", [-85, 0, 0]), bone("Hips/Leg R", [-85, 0, 0]),
                                      bone("Torso/Arm L", [-40, 0, 0]), bone("Torso/Arm R", [-40, 0, 0])]},
            {"name": "Sleep", "bones": [bone("Hips/Leg L", [0, 0, 4]), bone("Hips/Leg R", [0, 0, -4])]},
            {"name": "Play", "bones": [bone("Torso/Arm L", [-70, 10, 0]), bone("Torso/Arm R", [-70, -10, 0])]},
            {"name": "Happy 1", "bones": [bone("Torso/Arm L", [0, 0, 150]), bone("Torso/Arm R", [0, 0, -150])],
             "exitTime": 0.8, "exitTo": "Idle"},
            {"name": "Happy 2", "swings": [swing("Torso", [0, 25, 0], 3.0)], "exitTime": 0.8, "exitTo": "Idle"},
            {"name": "Sad 1", "bones": [bone("Torso/Head", [25, 0, 0])], "exitTime": 0.8, "exitTo": "Idle"},
            {"name": "Sad 2", "bones": [bone("Torso", [12, 0, 0]), bone("Torso/Head", [20, 0, 0])],
             "exitTime": 0.8, "exitTo": "Idle"},
        ],
        "transitions": [
            {"to": "Walk", "boolName": "walk", "boolValue": True, "from": "Idle"},
            {"to": "Idle", "boolName": "walk", "boolValue": False, "from": "Walk"},
            {"to": "Run", "boolName": "run", "boolValue": True, "from": "Idle"},
            {"to": "Idle", "boolName": "run", "boolValue": False, "from": "Run"},
            {"to": "Sit", "trigger": "sit"}, {"to": "Sleep", "trigger": "sleep"}, {"to": "Play", "trigger": "play"},
            {"to": "Idle", "trigger": "idle"},
            {"to": "Happy 1", "trigger": "happy 1"}, {"to": "Happy 2", "trigger": "happy 2"},
            {"to": "Sad 1", "trigger": "sad 1"}, {"to": "Sad 2", "trigger": "sad 2"},
        ]}],
        "children": [
            {"name": "Hips", "position": [0, 0.8, 0], "children": [
                {"name": "Leg L", "position": [-0.13, 0, 0], "children": [
                    part("Thigh", "Capsule", [0, -0.38, 0], [0.2, 0.2, 0.2], trousers),
                    part("Shoe", "Box", [0, -0.76, 0.05], [0.18, 0.1, 0.28], "#2B2D42")]},
                {"name": "Leg R", "position": [0.13, 0, 0], "children": [
                    part("Thigh", "Capsule", [0, -0.38, 0], [0.2, 0.2, 0.2], trousers),
                    part("Shoe", "Box", [0, -0.76, 0.05], [0.18, 0.1, 0.28], "#2B2D42")]},
            ]},
            {"name": "Torso", "position": [0, 0.8, 0], "children": [
                part("Body", "Capsule", [0, 0.3, 0], [0.46, 0.3, 0.34], shirt),
                {"name": "Arm L", "position": [-0.3, 0.55, 0], "children": [
                    part("Sleeve", "Capsule", [0, -0.25, 0], [0.14, 0.16, 0.14], shirt),
                    part("Hand", "Sphere", [0, -0.45, 0], [0.12, 0.12, 0.12], skin)]},
                {"name": "Arm R", "position": [0.3, 0.55, 0], "children": [
                    part("Sleeve", "Capsule", [0, -0.25, 0], [0.14, 0.16, 0.14], shirt),
                    part("Hand", "Sphere", [0, -0.45, 0], [0.12, 0.12, 0.12], skin)]},
                {"name": "Head", "position": [0, 0.72, 0], "children": [
                    part("Face", "Sphere", [0, 0.18, 0], [0.42, 0.42, 0.42], skin),
                    part("Hair", "Sphere", [0, 0.27, -0.03], [0.44, 0.3, 0.44], hair),
                    part("Eye L", "Sphere", [-0.08, 0.2, 0.19], [0.06, 0.07, 0.04], "#1B1B1E", lit=False),
                    part("Eye R", "Sphere", [0.08, 0.2, 0.19], [0.06, 0.07, 0.04], "#1B1B1E", lit=False),
                    {"name": "HeadPhone Parent", "position": [0, 0.2, 0]},
                ]},
            ]},
        ]}
    body = "Player/Player Body"
    return {"name": "Player", "tag": "Player", "position": START,
            "components": [
                {"type": "CharacterController", "radius": 0.35, "height": 1.7, "center": [0, 0.85, 0]},
                {"type": "PlayerReferences", "playerTransform": body,
                 "playerAnimator": f"{body}/Character Model", "characterController": "Player",
                 "characterModel": f"{body}/Character Model",
                 "headPhoneParent": f"{body}/Character Model/Torso/Head/HeadPhone Parent"},
                {"type": "PlayerMovementManager", "movementSpeed": 3.2, "rotationSpeed": 0.1,
                 "variableJoyStick": "Canvas/Joystick", "playerReferences": "Player",
                 "sceneInfoSo": "data/Scene Info"},
                {"type": "PlayerPositionManager", "playerGameStartPosition": START,
                 "playerStatsSo": "data/Player Stats", "player": "Player"},
                {"type": "PlayerManager"}],
            "children": [{"name": "Player Body", "children": [model]}]}


def main():
    scene = json.loads(SCENE.read_text())
    keep = [o for o in scene["objects"] if o["name"] not in ("Room", "Furniture", "Player", "Cameras")]
    at = next(i for i, o in enumerate(keep) if o["name"] == "Canvas")
    keep[at:at] = [room(), furniture(), character(), cameras()]
    for obj in keep:
        components = {c["type"]: c for c in obj.get("components", [])}
        if "ReferenceManager" in components:
            components["ReferenceManager"].update({
                "playerReferences": "Player",
                "playerManager": "Player",
                "cameraManager": "Cameras",
                "interiorRoofManager": "Room",
                "mainCamera": "Main Camera",
                "cameraReferences": ["Cameras/" + c["name"] for c in cameras()["children"]],
            })
    rig = next(o for o in keep if o["name"] == "Cameras")
    rig["components"] = [{"type": "CameraManager", "levelStateSo": "data/Apartment Level State"}]
    room_object = next(o for o in keep if o["name"] == "Room")
    room_object["components"] = [{"type": "InteriorRoofManager", "roof": "Room/Roof"}]
    scene["objects"] = keep
    SCENE.write_text(json.dumps(scene, indent=2) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Character.json: the player, a root that walks (capsule controller)
with its managers, a body that turns, and a model of primitive parts whose limbs hang from joints the
animator swings and poses. It steers by the joystick of the shared screens (Canvas/Joystick).

Run from the repository root: tools/build_apartment_character.py [--out DIR]
"""
from scenegen import part, write_files

START = [0, 0, -2.5]


def bone(bone_name, rotation=None, position=None):
    pose = {"bone": bone_name}
    if rotation:
        pose["rotation"] = rotation
    if position:
        pose["hasPosition"] = True
        pose["position"] = position
    return pose


SEATED_LEGS = [bone("Hips/Leg L", [-85, 0, 0]), bone("Hips/Leg R", [-85, 0, 0])]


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
            {"name": "Sit", "bones": [*SEATED_LEGS, bone("Torso/Arm L", [-40, 0, 0]), bone("Torso/Arm R", [-40, 0, 0])]},
            {"name": "Sleep", "bones": [bone("Hips/Leg L", [0, 0, 4]), bone("Hips/Leg R", [0, 0, -4])]},
            {"name": "Play", "bones": [bone("Torso/Arm L", [-70, 10, 0]), bone("Torso/Arm R", [-70, -10, 0])]},
            # The mood gestures play while the character sits at the desk recording, so they keep the
            # seated legs and go back to sitting.
            {"name": "Happy 1", "bones": [*SEATED_LEGS, bone("Torso/Arm L", [0, 0, 150]),
                                          bone("Torso/Arm R", [0, 0, -150])], "exitTime": 0.8, "exitTo": "Sit"},
            {"name": "Happy 2", "bones": SEATED_LEGS, "swings": [swing("Torso", [0, 25, 0], 3.0)], "exitTime": 0.8,
             "exitTo": "Sit"},
            {"name": "Sad 1", "bones": [*SEATED_LEGS, bone("Torso/Head", [25, 0, 0])], "exitTime": 0.8,
             "exitTo": "Sit"},
            {"name": "Sad 2", "bones": [*SEATED_LEGS, bone("Torso", [12, 0, 0]), bone("Torso/Head", [20, 0, 0])],
             "exitTime": 0.8, "exitTo": "Sit"},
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
                # The model's world poses at the furniture of Apartment/Room.json: on its back on the
                # bed's mattress, head to the pillow; on the desk chair facing the screen; at the arcade
                # machine's screen; at the fridge door.
                {"type": "PlayerAnimationManager",
                 "sleepTargetPosition": [-2.7, 0.9, 2.4], "sleepTargetRotation": [-90, 180, 0],
                 "sitTargetPosition": [2.3, -0.25, 2.85], "sitTargetRotation": [0, 0, 0],
                 "playTargetPosition": [2.55, 0, -0.8], "playTargetRotation": [0, 90, 0],
                 "eatTargetPosition": [-2.55, 0, -1.8], "eatTargetRotation": [0, -90, 0]},
                {"type": "PlayerManager"}],
            "children": [{"name": "Player Body", "children": [model]}]}


if __name__ == "__main__":
    write_files({"scenes/Apartment/Character.json": [character()]}, __doc__)

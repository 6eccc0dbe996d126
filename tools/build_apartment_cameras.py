#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Cameras.json: the virtual cameras the camera manager switches
between (following the player, or fixed on the desk, the bed, the fridge and the arcade machine of
Apartment/Room.json), framed for a portrait screen.

Run from the repository root: tools/build_apartment_cameras.py [--out DIR]
"""
from scenegen import write_files

# Above and behind the character, so the room shows ahead of it on a portrait screen.
FOLLOW_OFFSET = [0, 11.5, -7.5]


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
    rig = [{"type": "CameraManager", "levelStateSo": "data/Apartment Level State"}]
    return {"name": "Cameras", "components": rig, "children": [
        follow,
        fixed_camera("MiniGame Camera", "MiniGameCamera", [2.3, 2.4, 1.6], [0, 1.2, 0.3], "Furniture/Desk/PC"),
        # The activity views aim below their piece, so the piece and the character stand in the upper
        # part of the screen, clear of the furniture panel along the bottom.
        fixed_camera("Sit Camera", "SitCamera", [0.9, 4.4, -0.9], [0, -0.6, -1.6], "Furniture/Desk/PC"),
        fixed_camera("Sleep Camera", "SleepCamera", [-0.6, 4.2, 1.0], [0, 0.6, 0], "Furniture/Bed"),
        fixed_camera("Food Camera", "FoodCamera", [0.4, 4.8, -5.4], [0.8, 0.1, -0.6], "Furniture/Fridge"),
        fixed_camera("Arcade Camera", "ArcadeCamera", [0.2, 4.8, -4.6], [-0.6, -0.4, -0.6], "Furniture/Arcade Machine"),
    ]}


if __name__ == "__main__":
    write_files({"scenes/Apartment/Cameras.json": [cameras()]}, __doc__)

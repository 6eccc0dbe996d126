#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Registry.json: the apartment's ReferenceManager, the registry every
component of the scene reaches its collaborators through. Each slot is a path into another piece of
the scene: the cameras and the character of Apartment/, the joystick and the screens of Shared/.

Run from the repository root: tools/build_apartment_registry.py [--out DIR]
"""
from build_apartment_cameras import cameras
from build_apartment_room import upgradeable_paths
from scenegen import obj, write_files


def registry():
    return obj("ReferenceManager", [{
        "type": "ReferenceManager",
        "cameraManager": "Cameras",
        "interiorRoofManager": "Room",
        "interiorDoorManager": "Room/Exit Door/Use Area",
        "mainCamera": "Main Camera",
        "cameraReferences": ["Cameras/" + c["name"] for c in cameras()["children"]],
        "variableJoyStick": "Canvas/Joystick",
        "playerReferences": "Player",
        "playerManager": "Player",
        "gameUiManager": "UI Manager",
        "commentPoolAble": "prefab:Comment Floating",
        "textInputField": "Canvas/NameView/Card/Field",
        "nameOkButton": "Canvas/NameView/Card/OkButton",
        "playView": "Canvas/PlayView",
        "nameView": "Canvas/NameView",
        "sceneTransitionManager": "Canvas/Curtain",
        # The furniture and its panels.
        "apartmentUpgradeManager": "Upgrades",
        "upgradeAbles": upgradeable_paths(),
        "upgradeUiManager": "Upgrades",
        "apartmentPcPartsManager": "Furniture/Desk/PC",
        "taskCompleteParticle": "prefab:Task Complete Particle",
        "bedUiUpgradeManager": "Canvas/Panels/Bed Panel",
        "arcadeMachineUpgradeUiManager": "Canvas/Panels/Arcade Panel",
        "tableUpgradeUiManager": "Canvas/Panels/Desk Panel",
        "fridgeUpgradeUiManager": "Canvas/Panels/Fridge Panel",
        # The desk visit and its games.
        "miniGameManager": "Mini Games",
        "videoUiReferences": "Canvas/Videos",
        "editVideoReferences": "Canvas/Edit",
        "editVideoGameManager": "Mini Games",
        "commentReferences": "Canvas/Comments",
        "bubblePoolAble": "prefab:Video Bubble",
        "bubbleExplosionPoolAble": "prefab:Bubble Explosion",
        # The publish panel and the quality it shows.
        "publishUiReference": "Canvas/Publish",
        "videoPercentageManager": "Canvas/Publish",
        # The activities.
        "sleepManager": "Activities",
        "arcadeGameManager": "Activities",
        "foodManager": "Activities",
        "tableManager": "Activities",
        "sleepParticle": "Activities/Sleep Effect",
        "playParticle": "Activities/Play Effect",
        # The first-time guidance and the scene's analytics.
        "apartmentTutorialManager": "Tutorial",
        "indoorAnalyticsManager": "Scene Analytics",
    }])


if __name__ == "__main__":
    write_files({"scenes/Apartment/Registry.json": [registry()]}, __doc__)

#!/usr/bin/env python3
"""Writes assets/scenes/Street.json and its pieces under assets/scenes/Street/: a town block for a
portrait screen. The apartment building's front door (back home), the road with its pavements, the
PC shop with six part sectors and its popup, passers-by on ping-pong paths, floating icons, the
character of Apartment/Character.json placed at the front door, the street's cameras and registry,
and its first-time guidance: the tutorial's manager with the indicator on the shop's door, the
scene's analytics and the tutorial's two cards.
The camera looks from -z, so +z is up the screen and +x is right.

Run from the repository root: tools/build_street.py [--out DIR]
"""
import copy

from build_ad_service import analytics_service
from build_apartment_character import character
from build_guidance import (INDICATOR_POINT, SCENE_INFO, TUTORIAL_DATA, card, indicator, indicator_canvas,
                            indicator_point)
from scenegen import image, obj, part, rect, stretch, text, view, write_files

START = [0, 0, 1.2]  # just out of the apartment's front door, facing the road
FOLLOW_OFFSET = [0, 10.5, -8.0]
SHOP_X, SHOP_FRONT, SHOP_BACK, SHOP_HALF_WIDTH = 9.0, 3.0, 10.0, 3.5
PARTS = ["Monitor", "Keyboard", "Mouse", "Cpu", "Webcam", "Headphone"]
PART_COLOURS = ["#4CC9F0", "#F72585", "#B5179E", "#7209B7", "#4361EE", "#F9C74F"]


def solid(name, position, size, children=None):
    o = {"name": name, "position": position, "components": [{"type": "BoxCollider", "size": size}]}
    if children:
        o["children"] = children
    return o


def building(name, x, width, depth, height, colour, roof, sign):
    """A closed block behind the near pavement, its front at z = 3 facing the camera."""
    z = 3 + depth / 2
    return solid(name, [x, height / 2, z], [width, height, depth], [
        part("Body", "Box", [0, 0, 0], [width, height, depth], colour),
        part("Roof", "Box", [0, height / 2 + 0.15, 0], [width + 0.3, 0.3, depth + 0.3], roof),
        part("Sign", "Box", [0, height / 2 - 0.8, -depth / 2 - 0.06], [width * 0.6, 0.6, 0.08], sign, lit=False),
        part("Window L", "Box", [-width / 4, 0, -depth / 2 - 0.05], [1.0, 1.0, 0.06], "#A9DEF9", lit=False),
        part("Window R", "Box", [width / 4, 0, -depth / 2 - 0.05], [1.0, 1.0, 0.06], "#A9DEF9", lit=False),
    ])


def floating_icon(name, position, colour):
    """A marker that turns to face the camera."""
    return {"name": name, "position": position, "components": [{"type": "OutdoorIcon"}], "children": [
        part("Disc", "Cylinder", [0, 0, 0], [0.7, 0.04, 0.7], colour, rotation=[90, 0, 0], shadow=False, lit=False),
        part("Dot", "Sphere", [0, 0, -0.05], [0.3, 0.3, 0.1], "#FFFFFF", shadow=False, lit=False),
    ]}


def tree(name, position):
    return solid(name, position, [0.6, 3, 0.6], [
        part("Trunk", "Cylinder", [0, 0.7, 0], [0.3, 0.7, 0.3], "#7F5539"),
        part("Crown", "Sphere", [0, 2.0, 0], [1.6, 1.6, 1.6], "#52B788"),
    ])


def town():
    """Ground, road, pavements, the apartment building with its door and the buildings opposite."""
    apartment_door = {"name": "Apartment Door", "position": [0, 0, 3.0], "children": [
        part("Door Panel", "Box", [0, 1.05, -0.02], [1.3, 2.1, 0.1], "#9C6644"),
        part("Handle", "Sphere", [0.45, 1.05, -0.1], [0.1, 0.1, 0.1], "#FFD166"),
        # Walking into the doorway goes home.
        {"name": "Door Trigger", "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.4, 2.0, 0.8], "center": [0, 1.0, -0.3]},
            {"type": "OutdoorApartmentDoor"}]},
    ]}
    dashes = [part(f"Dash {i}", "Box", [x, 0.01, -3.0], [1.2, 0.02, 0.18], "#FFFFFF", shadow=False, lit=False)
              for i, x in enumerate(range(-12, 18, 3))]
    return obj("Town", [], [
        part("Ground", "Plane", [2, -0.02, 1], [3.4, 1, 2.2], "#9CCB6B", shadow=False),
        {"name": "Ground Collider", "position": [2, -0.1, 1], "components": [
            {"type": "BoxCollider", "size": [34, 0.2, 22]}]},
        part("Near Pavement", "Box", [2, 0.0, 1.0], [32, 0.04, 4.0], "#D9CBB3", shadow=False),
        part("Road", "Box", [2, 0.0, -3.0], [32, 0.03, 4.0], "#4A4E69", shadow=False),
        part("Far Pavement", "Box", [2, 0.0, -6.5], [32, 0.04, 3.0], "#D9CBB3", shadow=False),
        *dashes,
        building("Apartment Building", 0, 7.0, 6.0, 7.0, "#E9C46A", "#B56576", "#264653"),
        apartment_door,
        building("Fashion Store", -8.5, 6.0, 5.0, 4.5, "#F4A261", "#E76F51", "#F72585"),
        building("Pharmacy", 15.0, 4.0, 5.0, 4.0, "#90E0EF", "#0077B6", "#2A9D8F"),
        *[tree(f"Tree {i}", [x, 0, -8.6]) for i, x in enumerate(range(-10, 17, 5))],
        floating_icon("Home Icon", [0, 3.6, 2.6], "#FFB703"),
        # The edges of the block keep the character on it.
        solid("Edge Left", [-12, 1, 1], [0.4, 2, 20]),
        solid("Edge Right", [17.2, 1, 1], [0.4, 2, 20]),
        solid("Edge Back", [2, 1, 10.6], [32, 2, 0.4]),
        solid("Edge Front", [2, 1, -8.2], [32, 2, 0.4]),
    ])


def sector(index, name, colour):
    col, row = index % 3, index // 3
    x, z = SHOP_X - 2.2 + 2.2 * col, 5.4 + 2.6 * row
    path = f"Pc Shop/Sectors/{name} Sector"
    return {"name": f"{name} Sector", "position": [x, 0, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.8, 2.0, 2.0], "center": [0, 1.0, 0]},
        {"type": "PcShopSector", "pcUpgradeType": name, "interactionIcon": f"{path}/Icon",
         "shopIconAnimationSo": "data/Shop Icon Animation"}], "children": [
        part("Mat", "Box", [0, 0.03, 0], [1.6, 0.04, 1.8], "#FFFFFF", shadow=False),
        part("Stand", "Box", [0, 0.45, 0.55], [0.9, 0.9, 0.6], "#6C757D"),
        part("Display", "Box", [0, 1.05, 0.55], [0.6, 0.3, 0.4], colour),
        floating_icon("Icon", [0, 2.1, 0], colour),
    ]}


def shop():
    """The PC shop: walls the character cannot pass, a doorway, the roof and front wall that hide while
    the character is inside, and the six sectors."""
    w, d, h = 2 * SHOP_HALF_WIDTH, SHOP_FRONT - SHOP_BACK, 3.2
    cz = (SHOP_FRONT + SHOP_BACK) / 2
    door_width = 1.6
    side = (w - door_width) / 2
    return obj("Pc Shop", [{"type": "PcShopBehaviour", "shopRoof": "Pc Shop/Roof",
                             "wallMeshRenderer": "Pc Shop/Front Wall"}], [
        part("Floor", "Box", [SHOP_X, 0.02, cz], [w, 0.04, d], "#ADB5BD", shadow=False),
        solid("Back Wall", [SHOP_X, h / 2, SHOP_BACK], [w, h, 0.2],
              [part("Surface", "Box", [0, 0, 0], [w, h, 0.2], "#E5E5E5")]),
        solid("Left Wall", [SHOP_X - w / 2, h / 2, cz], [0.2, h, d],
              [part("Surface", "Box", [0, 0, 0], [0.2, h, d], "#DEE2E6")]),
        solid("Right Wall", [SHOP_X + w / 2, h / 2, cz], [0.2, h, d],
              [part("Surface", "Box", [0, 0, 0], [0.2, h, d], "#DEE2E6")]),
        # The front is drawn as one piece, so a single renderer takes it away; its colliders leave
        # the doorway open.
        part("Front Wall", "Box", [SHOP_X, h / 2, SHOP_FRONT], [w, h, 0.2], "#5E60CE"),
        solid("Front Left", [SHOP_X - door_width / 2 - side / 2, h / 2, SHOP_FRONT], [side, h, 0.2]),
        solid("Front Right", [SHOP_X + door_width / 2 + side / 2, h / 2, SHOP_FRONT], [side, h, 0.2]),
        obj("Roof", [], [
            part("Slab", "Box", [SHOP_X, h + 0.15, cz], [w + 0.4, 0.3, d + 0.4], "#3A0CA3"),
            part("Sign", "Box", [SHOP_X, h + 0.7, SHOP_FRONT - 0.1], [3.2, 0.8, 0.12], "#F72585", lit=False),
            # Goes with the roof, so it never hangs between the shop camera and the character.
            floating_icon("Shop Icon", [SHOP_X, 4.8, SHOP_FRONT - 0.5], "#4CC9F0"),
        ]),
        part("Door Mat", "Box", [SHOP_X, 0.03, SHOP_FRONT - 0.7], [door_width, 0.03, 1.0], "#343A40",
             shadow=False),
        # Over the doorway, where the tutorial's indicator leads.
        indicator_point([SHOP_X, 2.4, SHOP_FRONT - 0.3]),
        # Covers the inside and the doorway: the building opens up from the first step in until the
        # character is back on the street.
        {"name": "Shop Door", "position": [SHOP_X, 0, cz - 0.15], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [w - 0.3, 2.4, d + 0.3], "center": [0, 1.2, 0]},
            {"type": "PcShopDoorBehaviour", "pcShopBehaviour": "Pc Shop"}]},
        obj("Sectors", [], [sector(i, name, PART_COLOURS[i]) for i, name in enumerate(PARTS)]),
    ])


PATHS = [  # name, path type, points
    ("Near Path", "ApartmentToShop", [[-10, 0, 0.2], [-4, 0, 0.6], [3, 0, 0.1], [15, 0, 0.4]]),
    ("Far Path", "ApartmentToFashion", [[-10, 0, -6.2], [-2, 0, -6.6], [6, 0, -6.3], [15, 0, -6.7]]),
    # Over the road just past the apartment's door, where the street opens.
    ("Crossing Path", "ApartmentToPharmacy", [[-8, 0, 1.2], [-2, 0, 0.9], [1.5, 0, -1.8], [3.5, 0, -5.6],
                                              [10, 0, -6.8]]),
]
NPC_LOOKS = [  # shirt, trousers, hair
    ("#06D6A0", "#073B4C", "#2B2D42"), ("#FFD166", "#3A506B", "#9C6644"),
    ("#118AB2", "#6C757D", "#1B1B1E"), ("#EF476F", "#264653", "#E9C46A"),
    ("#8338EC", "#3A506B", "#5E3023"), ("#F77F00", "#2B2D42", "#1B1B1E"),
    ("#43AA8B", "#495057", "#E9C46A"), ("#F15BB5", "#14213D", "#9C6644"),
]


def recolour(node, colours):
    for component in node.get("components", []):
        if component.get("type") == "MeshRenderer" and component["color"] in colours:
            component["color"] = colours[component["color"]]
    for child in node.get("children", []):
        recolour(child, colours)


def passer_by(index, look):
    """The character's model in other clothes, on a follower the NPC manager sends along a path."""
    model = copy.deepcopy(character()["children"][0]["children"][0])
    shirt, trousers, hair = look
    recolour(model, {"#FF8FA3": shirt, "#3A506B": trousers, "#5E3023": hair})
    name = f"Passer-by {index + 1}"
    return {"name": name, "position": PATHS[index % len(PATHS)][2][0], "components": [
        # Spread along the way, so the street does not open on a crowd at one spot.
        {"type": "SplineFollower", "isFollowing": False, "distance": 3.0 + 3.1 * index},
        {"type": "NpcBehaviourManager", "splineFollower": f"Passers-by/{name}",
         "npcAnimator": f"Passers-by/{name}/Character Model"}], "children": [model]}


def passers_by():
    people = [passer_by(i, look) for i, look in enumerate(NPC_LOOKS)]
    paths = [{"name": n, "components": [{"type": "SplinePath", "points": points}]} for n, _, points in PATHS]
    return obj("Passers-by", [
        {"type": "NpcReferences", "walkSpeed": 1.3, "runSpeed": 3.0,
         "pathFollowers": [f"Passers-by/{p['name']}" for p in people],
         "pathInfos": [{"path": f"Passers-by/Paths/{n}", "pathType": t} for n, t, _ in PATHS]},
        {"type": "NpcManager", "npcReference": "Passers-by"}],
        [obj("Paths", [], paths), *people])


def street_character():
    player = character()
    player["position"] = START
    player["children"][0]["rotation"] = [0, 180, 0]  # facing the road, the door behind
    for component in player["components"]:
        if component["type"] == "PlayerPositionManager":
            component["playerGameStartPosition"] = START
    return player


def cameras():
    follow = {"name": "Follow Camera", "components": [
        {"type": "VirtualCamera", "follow": "Player", "followOffset": FOLLOW_OFFSET,
         "lookAt": "Player", "lookAtOffset": [0, 1, 0], "fieldOfView": 55},
        {"type": "CameraTypeReference", "cameraType": "OutdoorFollow", "virtualCamera": "Cameras/Follow Camera"}]}
    shop_camera = {"name": "Shop Camera", "position": [SHOP_X, 11.5, -1.8], "active": False, "components": [
        {"type": "VirtualCamera", "lookAt": "Pc Shop/Floor", "lookAtOffset": [0, 0, -0.6], "fieldOfView": 55},
        {"type": "CameraTypeReference", "cameraType": "PcShop", "virtualCamera": "Cameras/Shop Camera"}]}
    return obj("Cameras", [{"type": "OutdoorCameraManager"}], [follow, shop_camera])


def shop_popup():
    """The part on offer: its next level's picture, level and price on the buy button."""
    root = "Canvas/Shop Popup"
    card = f"{root}/View"
    buy = f"{card}/Buy Button"
    card_object = obj("View", [rect((0.5, 0), (0.5, 0), (0, 260), (900, 400)), *view(),
                               image("#1D1B33E6", corner=48, shadow=12, raycast=True)], [
        obj("Title", [rect((0, 1), (0, 1), (44, -26), (600, 80)),
                      text("<b>PC Shop</b>", 60, "#FFFFFF", alignment="MiddleLeft", shadow=3)]),
        obj("Level Picture", [rect((0, 0.5), (0, 0.5), (50, -30), (230, 230)), image()]),
        obj("Level", [rect((0, 0.5), (0, 0.5), (320, 40), (330, 70)),
                      text("<b>LVL 1</b>", 52, "#FFD166", alignment="MiddleLeft", shadow=2)]),
        obj("Buy Button", [rect((0, 0.5), (0, 0.5), (320, -75), (360, 130)),
                           image("#3DBE6A", corner=65, shadow=6, raycast=True), {"type": "Button"}], [
            obj("Cost Icon", [rect((0, 0.5), (0.5, 0.5), (66, 0), (80, 80)), image()]),
            obj("Price", [rect((0, 0.5), (0, 0.5), (116, 0), (230, 90)),
                          text("", 48, "#FFFFFF", alignment="MiddleLeft", shadow=2)]),
        ]),
    ])
    refs = {"type": "PcShopUiReferences", "shopView": card, "valueText": f"{buy}/Price",
            "levelText": f"{card}/Level", "iconImage": f"{card}/Level Picture",
            "interactionButton": buy, "costImage": f"{buy}/Cost Icon",
            "activeSpite": "coin", "deActiveSprite": "cost_disabled", "buyWithRewardAd": "cost_advert"}
    return obj("Shop Popup", [stretch(), refs], [card_object])


def shop_manager():
    return obj("Pc Shop Manager", [
        {"type": "PcShopManager", "pcUpgradeSo": "data/Pc Upgrade", "pcShopUiManager": "Pc Shop Manager"},
        {"type": "PcShopUiManager", "currencyInfo": "data/Currency Information",
         "pcShopUiReferences": "Canvas/Shop Popup"}])


def registry():
    return obj("OutDoorReferenceManager", [{
        "type": "OutDoorReferenceManager",
        "variableJoyStick": "Canvas/Joystick",
        "playerManager": "Player",
        "playerReferences": "Player",
        "outdoorApartmentManager": "Street Managers",
        "pcShopManager": "Pc Shop Manager",
        "sceneTransitionManager": "Canvas/Curtain",
        "outdoorCameraManager": "Cameras",
        "cameraReferences": ["Cameras/Follow Camera", "Cameras/Shop Camera"],
        "outdoorTutorialManager": "Tutorial",
        "outdoorAnalyticsManager": "Scene Analytics",
    }])


def managers():
    """The street's own managers; the process-wide ones come from the apartment's pieces."""
    return [
        registry(),
        obj("Street Managers", [
            {"type": "OutdoorApartmentManager", "sceneInfo": "data/Scene Info"},
            {"type": "OutDoorUiManager"},
            {"type": "LevelManager", "levelStateSo": "data/Outdoor Level State"}]),
        obj("Ad Service", [{"type": "AdService", "AdsAndroidAppKey": "offline-placeholder-key",
                            "AdsIosAppKey": "offline-placeholder-key",
                            "networkSettings": "data/Ad Network Settings"}]),
        analytics_service(),
        shop_manager(),
    ]


TUTORIAL_VIEWS = "Canvas/Tutorial Views"


def tutorial():
    """The street's guidance: the manager with the indicator on the shop's door, and the analytics."""
    manager = {"type": "OutdoorTutorialManager", "outdoorTutorialReferences": TUTORIAL_VIEWS,
               "isEveryTime": False, "outdoorTutorialDuration": 5.0, "shopTutorialDuration": 4.0,
               "shopIndicator": "Tutorial/Shop Indicator", "isShowIndicator": True}
    return [
        obj("Tutorial", [manager], [indicator("Shop Indicator", f"Pc Shop/{INDICATOR_POINT}", "PcShop")]),
        obj("Scene Analytics", [{"type": "OutdoorAnalyticsManager", "sceneInfoSo": SCENE_INFO,
                                 "tutorialDataSo": TUTORIAL_DATA}]),
    ]


def tutorial_views():
    """Both just below the HUD, clear of the part popup and the thumb; the shop's covers the welcome
    when the player walks in before the welcome has gone."""
    return obj("Tutorial Views", [stretch(), {
        "type": "OutdoorTutorialReferences", "shopTutorialView": f"{TUTORIAL_VIEWS}/Shop",
        "outdoorTutorialView": f"{TUTORIAL_VIEWS}/Welcome"}], [
        card("Welcome", 420, 180, "coin", "Welcome to the street!",
             ["Visit the PC shop for better parts."], top_anchored=True),
        card("Shop", 420, 180, "pc_monitor_level_1", "The PC shop",
             ["Walk up to a part to see it.", "Buy it with coins."], top_anchored=True, compact=True),
    ])


def street():
    return [
        {"include": "Street/Process"},
        {"include": "Street/Managers"},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 10.5, -6.0], "rotation": [50, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 55, "backgroundColor": "#8ECAE6"}, {"type": "CameraBrain"}]},
        {"name": "Sun", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "intensity": 0.95, "ambientColor": "#737A8C"}]},
        {"include": "Street/Town"},
        {"include": "Street/Shop"},
        {"include": "Street/Passers-by"},
        {"include": "Street/Character"},
        {"include": "Street/Cameras"},
        {"include": "Street/Tutorial"},
        {"name": "Canvas",
         "components": [{"type": "Canvas"}, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                             "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}],
         "children": [
             {"include": "Shared/Joystick"},
             {"include": "Shared/Hud"},
             {"include": "Street/ShopPopup"},
             {"include": "Street/TutorialViews"},
             {"include": "Shared/Curtain"}]},
    ]


def process_objects():
    """GameManager and GameDataManager as the apartment authors them (only the first of each lives)."""
    import json
    from scenegen import ASSETS
    pieces = json.loads((ASSETS / "scenes/Apartment/Managers.json").read_text(encoding="utf-8"))["objects"]
    return [o for o in pieces if o.get("name") in ("GameManager", "GameDataManager", "PoolManager")]


if __name__ == "__main__":
    write_files({
        "scenes/Street.json": street(),
        "scenes/Street/Process.json": process_objects(),
        "scenes/Street/Managers.json": managers(),
        "scenes/Street/Town.json": [town()],
        "scenes/Street/Shop.json": [shop(), ],
        "scenes/Street/Passers-by.json": [passers_by()],
        "scenes/Street/Character.json": [street_character()],
        "scenes/Street/Cameras.json": [cameras()],
        "scenes/Street/ShopPopup.json": [shop_popup()],
        "scenes/Street/Tutorial.json": tutorial(),
        "scenes/Street/TutorialViews.json": [tutorial_views(), indicator_canvas()],
    }, __doc__)

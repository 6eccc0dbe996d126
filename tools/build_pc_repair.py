#!/usr/bin/env python3
"""Writes the PC repair scene: assets/scenes/PcRepair.json and its pieces under assets/scenes/PcRepair/
(Managers, Registry, Table, Screens), the two repair level templates assets/prefabs/Pc Fix Level 01.json
and Pc Fix Level 02.json, and the plug-in burst assets/prefabs/Socket Plug Burst.json.

The camera looks down on an open PC case lying on a table. Each cable is a rope pinned at its start
inside the case; its other end (the plug, tagged "dragAble" on DRAG_LAYER) is what the player drags.
Sockets are triggers on SOCKET_LAYER; ropes collide with sockets and the table only. A socket and the
cable that fits it share a colour and a shape.

Run from the repository root: tools/build_pc_repair.py [--out DIR]
"""
import json

from build_apartment_room import write_prefabs
from build_guidance import SCENE_INFO, TUTORIAL_DATA
from scenegen import ASSETS, image, obj, part, rect, stretch, text, view, write_files

DRAG_LAYER = 8
SOCKET_LAYER = 9
TABLE_LAYER = 10
ROPE_MASK = (1 << SOCKET_LAYER) | (1 << TABLE_LAYER)
# Height of the case floor's top, where cables lie and plugs slide.
FLOOR_Y = 0.1
PLUG_Y = 0.3
# The part of the table a cable end may be dragged over (world x, world z). Authored high-to-low on
# purpose for x: the input puts reversed bounds in order.
HORIZONTAL = [2.3, -2.3]
VERTICAL = [-3.4, 3.0]
SEGMENTS = 14
# Cylinders drawn along each cable's curve: more than its rope's segments, so bends look round.
CABLE_PIECES = 36
# Longer than the way from any cable's start to the farthest socket, so a plugged cable still lies slack.
CABLE_LENGTH = 5.8

# Socket kind: name, colour, shape of the socket and of the plug.
KINDS = [
    ("Socket1", "#E63946", "Box"),
    ("Socket2", "#3A86FF", "Cylinder"),
    ("Socket3", "#FFBE0B", "Sphere"),
]

# Each level: its type, then per cable (kind index, start (x, z), loose end (x, z)) and per socket
# (kind index, position (x, z)).
LEVELS = {
    "Pc Fix Level 01": ("Level01",
                        [(0, (-1.6, -2.8), (0.9, -0.6)), (1, (0.0, -2.8), (-1.3, -1.0)),
                         (2, (1.6, -2.8), (0.2, 0.4))],
                        [(0, (-1.5, 2.2)), (1, (0.0, 2.2)), (2, (1.5, 2.2))]),
    "Pc Fix Level 02": ("Level02",
                        [(0, (1.7, -2.8), (-1.0, 0.2)), (1, (-1.7, -2.8), (1.2, -0.4)),
                         (2, (0.0, -2.9), (-0.2, -1.2))],
                        [(0, (1.4, 2.3)), (1, (-1.5, 2.4)), (2, (0.4, 2.6))]),
}


def socket(root, index, kind, x, z):
    name, color, shape = KINDS[kind]
    path = f"{root}/Socket {index + 1}"
    return {"name": f"Socket {index + 1}", "position": [x, PLUG_Y, z], "layer": SOCKET_LAYER,
            "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [0.6, 0.6, 0.6]},
                {"type": "PcFixSocketManager", "targetPosition": f"{path}/Target", "socketType": name,
                 "targetRotation": [0, 0, 0], "level02TargetRotation": [0, 90, 0],
                 "animationDuration": 0.35, "animationEase": "OutBack"}],
            "children": [
                part("Base", "Box", [0, -0.15, 0], [0.8, 0.1, 0.8], "#1D1F2B"),
                part("Port", shape, [0, -0.05, 0.25], [0.5, 0.12 if shape == "Cylinder" else 0.3, 0.3], color),
                # A little into the port: a Level02 plug seats lower than a Level01 one, which keeps
                # the height it touched at.
                {"name": "Target", "position": [0, -0.1, 0], "components": []},
            ]}


def bow_up_the_board(start, end):
    """A cable's slack bows across its line on the side away from the case's near edge, where the
    cables are clipped, so no cable starts out over a wall."""
    dx, dz = round(end[0] - start[0], 3), round(end[1] - start[1], 3)
    side = [-dz, 0, dx]
    return side if dx > 0 else [dz, 0, -dx]


def wire(root, index, kind, start, end):
    name, color, shape = KINDS[kind]
    path = f"{root}/Wire {index + 1}"
    segments = [part(f"Segment {i + 1}", "Cylinder", [0, FLOOR_Y, 0], [0.14, 0.1, 0.14], color, shadow=False)
                for i in range(CABLE_PIECES)]
    handler = {"name": "Plug", "tag": "dragAble", "layer": DRAG_LAYER, "position": [end[0], PLUG_Y, end[1]],
               "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.7, 0.7, 0.7]},
                              {"type": "PcFixDragAbleManager"}],
               "children": [obj("Model", [], [
                   part("Head", shape, [0, 0, 0], [0.34, 0.17 if shape == "Cylinder" else 0.34, 0.34], color),
                   part("Pins", "Box", [0, 0, 0.22], [0.2, 0.12, 0.14], "#D9D9D9")])]}
    return obj(f"Wire {index + 1}", [
        {"type": "PcFixWireManager", "wireHandler": f"{path}/Plug", "usbPlug": f"{path}/Plug/Model",
         "targetSocketType": name},
        {"type": "RopeSolver", "startAnchor": f"{path}/Start", "endAnchor": f"{path}/Plug",
         "particleCount": SEGMENTS + 1, "length": CABLE_LENGTH, "particleRadius": 0.07, "contactMargin": 0.05,
         "iterations": 10, "damping": 0.08, "bendStiffness": 0.4, "collisionMask": ROPE_MASK,
         "slackBow": bow_up_the_board(start, end), "slackArches": 3},
        {"type": "PcFixRopeCollisionHandler", "ropeSolver": path, "pcFixWireManager": path},
        {"type": "PcFixCableView", "ropeSolver": path, "thickness": 0.14,
         "segments": [f"{path}/Segments/Segment {i + 1}" for i in range(CABLE_PIECES)]},
    ], [
        {"name": "Start", "position": [start[0], PLUG_Y, start[1]],
         "components": [], "children": [part("Clip", "Box", [0, -0.05, 0], [0.4, 0.3, 0.4], "#2B2D42")]},
        handler,
        obj("Segments", [], segments),
    ])


def case(root):
    """The open case lying on its side: floor, walls, the board, a few chips and the fan."""
    walls = [
        part("Floor", "Box", [0, 0.0, 0], [5.4, 0.2, 7.2], "#5C677D"),
        part("Board", "Box", [0, 0.06, 0.2], [4.6, 0.1, 6.2], "#2D6A4F"),
        part("Wall Left", "Box", [-2.75, 0.35, 0], [0.15, 0.7, 7.2], "#7D8597"),
        part("Wall Right", "Box", [2.75, 0.35, 0], [0.15, 0.7, 7.2], "#7D8597"),
        part("Wall Top", "Box", [0, 0.35, 3.6], [5.6, 0.7, 0.15], "#7D8597"),
        part("Wall Bottom", "Box", [0, 0.35, -3.6], [5.6, 0.7, 0.15], "#7D8597"),
        part("Chip", "Box", [-1.2, 0.16, 0.9], [1.0, 0.12, 1.0], "#14213D"),
        part("Memory 1", "Box", [0.9, 0.16, 0.9], [0.18, 0.1, 1.6], "#1B4332"),
        part("Memory 2", "Box", [1.25, 0.16, 0.9], [0.18, 0.1, 1.6], "#1B4332"),
    ]
    blades = [part(f"Blade {i + 1}", "Box", [0, 0, 0], [0.18, 0.05, 0.9], "#CED4DA", rotation=[0, 60 * i, 0])
              for i in range(3)]
    fan = obj("Fan", [{"type": "PcFixFanRotation", "targetTransform": f"{root}/Case/Fan/Blades",
                       "rotationTarget": [0, 360, 0]}], [
        part("Frame", "Cylinder", [0, 0.0, 0], [1.1, 0.05, 1.1], "#343A40"),
        {"name": "Blades", "position": [0, 0.1, 0], "components": [], "children": blades},
    ])
    fan["position"] = [-1.2, 0.2, -1.9]
    return obj("Case", [], walls + [fan])


def level(root):
    level_type, wires, sockets = LEVELS[root]
    return obj(root, [{"type": "PcFixLevel", "pcFixLevelType": level_type,
                       "sockets": [f"{root}/Socket {i + 1}" for i in range(len(sockets))],
                       "wires": [f"{root}/Wire {i + 1}" for i in range(len(wires))],
                       "pcFixFanRotation": f"{root}/Case/Fan"}],
               [case(root)] + [socket(root, i, k, x, z) for i, (k, (x, z)) in enumerate(sockets)] +
               [wire(root, i, k, s, e) for i, (k, s, e) in enumerate(wires)])


def socket_burst():
    return {"name": "Socket Plug Burst", "components": [
        {"type": "ParticleBurst", "count": 24, "lifetime": 0.6, "speedMin": 1.0, "speedMax": 2.5,
         "spreadAngle": 60, "gravity": 4.0, "startSize": 0.14, "endSize": 0.0, "color": "#7CFC00",
         "texture": "sparkle"},
        {"type": "ObjectActiveLifeTime", "objectLifeTime": 0.8},
        {"type": "UniversalPoolAble", "objectName": "Socket Plug Burst"}]}


def managers():
    """The process-wide managers, as the apartment authors them (the first scene loaded keeps them)."""
    apartment = json.loads((ASSETS / "scenes/Apartment/Managers.json").read_text(encoding="utf-8"))
    kept = [o for o in apartment["objects"] if o.get("name") in ("GameManager", "GameDataManager")]
    return kept + [
        {"include": "PcRepair/Registry"},
        obj("PoolManager", [{"type": "UniversalPoolManager"}]),
        obj("DebugManager", [{"type": "CustomDebugManager"}]),
        obj("PcFixLevelManager", [{"type": "PcFixLevelManager", "gameOverWait": 1.5,
                                   "levels": [f"prefab:{name}" for name in LEVELS]}]),
        obj("PcFixEffectsManager", [{"type": "PcFixEffectsManager"}]),
        obj("PcFixAnalyticsManager", [{"type": "PcFixAnalyticsManager", "sceneInfoSo": SCENE_INFO,
                                       "tutorialDataSo": TUTORIAL_DATA}]),
        obj("PcFixInputManager", [{"type": "PcFixInputManager", "horizontalBoundary": HORIZONTAL,
                                   "verticalBoundary": VERTICAL, "rayDistance": 60.0,
                                   "targetLayerMask": 1 << DRAG_LAYER}]),
    ]


def registry():
    return [obj("PcFixReferenceManager", [{
        "type": "PcFixReferenceManager",
        "sceneTransitionManager": "Canvas/Curtain",
        "pcFixUiReference": "Canvas/Screens",
        "pcFixUiManager": "Canvas/Screens",
        "pcFixLevelManager": "PcFixLevelManager",
        "socketPoolAble": "prefab:Socket Plug Burst",
        "particleSystems": [f"Fix Effects/Burst {i + 1}" for i in range(3)],
        "pcFixEffectsManager": "PcFixEffectsManager",
        "pcFixTutorialManager": "Canvas/Screens/Tutorial",
        "pcFixAnalyticsManager": "PcFixAnalyticsManager",
    }])]


def table():
    """The table under the case, its solid top for the ropes to lie on, and the completion bursts."""
    # Deep below its top face, so no rope particle pulled hard against it ever passes its middle and
    # is pushed out underneath.
    top = {"name": "Table Top", "layer": TABLE_LAYER, "position": [0, -0.1, 0],
           "components": [{"type": "BoxCollider", "size": [5.4, 2.0, 7.2], "center": [0, -0.7, 0]}]}
    bursts = [{"name": f"Burst {i + 1}", "active": False, "position": [x, 1.0, z],
               "components": [{"type": "ParticleBurst", "count": 40, "lifetime": 1.2, "speedMin": 2.5,
                               "speedMax": 5.0, "spreadAngle": 50, "gravity": 6.0, "startSize": 0.2,
                               "endSize": 0.0, "color": color, "texture": "sparkle"}]}
              for i, (x, z, color) in enumerate([(-1.8, 0.5, "#FFD166"), (1.8, 0.5, "#06D6A0"),
                                                 (0.0, -1.5, "#EF476F")])]
    return [
        obj("Table", [], [part("Desk", "Box", [0, -0.35, 0], [7.5, 0.3, 10.5], "#A47148"),
                          part("Leg", "Box", [0, -1.5, 0], [0.6, 2.0, 0.6], "#7F5539"), top]),
        obj("Fix Effects", [], bursts),
    ]


BUTTON = "#FF6B81"


def screens():
    widgets = "Canvas/Screens"
    game_over = obj("GameOver", [stretch(), *view()], [
        obj("Shade", [stretch(), image("#0B0A1AB0", raycast=True)]),
        obj("Panel", [rect(position=(0, 80), size=(820, 620)), image("#FFFFFF", corner=48, shadow=10)], [
            obj("Title", [rect((0.5, 1), position=(0, -110), size=(760, 120)),
                          text("<b>PC fixed!</b>", 84, "#2B2D42")]),
            obj("Message", [rect((0.5, 0.5), position=(0, 20), size=(760, 100)),
                            text("Every cable is back in its socket.", 44, "#5C677D")]),
            obj("OkButton", [rect((0.5, 0), position=(0, 120), size=(420, 140)),
                             image("#3DBE6A", corner=70, shadow=8, raycast=True), {"type": "Button"}], [
                obj("Label", [stretch(), text("<b>OK</b>", 60, shadow=2)])]),
        ]),
    ])
    hand = obj("Hand", [rect((0.5, 0.5), position=(-260, -140), size=(200, 200)),
                        image(sprite="tutorial_hand")])
    return [obj("Screens", [
        stretch(),
        {"type": "PcFixUiReference", "gameExitButton": f"{widgets}/ExitButton",
         "gameOverView": f"{widgets}/GameOver", "gameOverOkButton": f"{widgets}/GameOver/Panel/OkButton"},
        {"type": "PcFixUiManager", "sceneInfoSo": "data/Scene Info"},
    ], [
        obj("Title", [rect((0.5, 1), position=(0, -170), size=(900, 110)),
                      text("<b>Fix the PC</b>", 76, shadow=4)]),
        obj("Hint", [rect((0.5, 1), position=(0, -260), size=(1000, 70)),
                     text("Drag each cable to the socket of its colour", 40, "#FFFFFFD0", shadow=3)]),
        obj("ExitButton", [rect((0, 1), (0.5, 0.5), (110, -110), (140, 140)),
                           image(BUTTON, corner=70, shadow=8, raycast=True), {"type": "Button"}], [
            obj("Label", [stretch(), text("<b>X</b>", 64, shadow=2)])]),
        obj("Tutorial", [stretch(), {"type": "PcFixTutorialManager", "handTransform": f"{widgets}/Tutorial/Hand",
                                     "targetPosition": [260, 0], "animationDuration": 1.2,
                                     "animationEase": "InOutQuad"}], [hand]),
        game_over,
    ])]


def scene():
    canvas = {"name": "Canvas",
              "components": [{"type": "Canvas"}, {"type": "RectTransform", "anchorMin": [0, 0],
                                                  "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                  "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}],
              "children": [{"include": "PcRepair/Screens"}, {"include": "Shared/Curtain"}]}
    return [
        {"include": "PcRepair/Managers"},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 11.5, -3.2], "rotation": [74, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 55, "backgroundColor": "#22223B"}]},
        {"name": "Sun", "rotation": [60, -25, 0],
         "components": [{"type": "Light", "intensity": 0.95, "ambientColor": "#70768A"}]},
        {"include": "PcRepair/Table"},
        canvas,
    ]


if __name__ == "__main__":
    write_files({"scenes/PcRepair.json": scene(),
                 "scenes/PcRepair/Managers.json": managers(),
                 "scenes/PcRepair/Registry.json": registry(),
                 "scenes/PcRepair/Table.json": table(),
                 "scenes/PcRepair/Screens.json": screens()}, __doc__)
    write_prefabs({f"prefabs/{name}.json": level(name) for name in LEVELS} |
                  {"prefabs/Socket Plug Burst.json": socket_burst()})

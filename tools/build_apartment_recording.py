#!/usr/bin/env python3
"""Writes the recording game's pooled templates, assets/prefabs/Video Bubble.json and
Bubble Explosion.json, and holds its manager's authored values (placed on the director's object by
build_apartment_mini_games.py).

Run from the repository root: tools/build_apartment_recording.py [--out DIR]
"""
from build_apartment_room import write_prefabs

# The physics layer of the bubbles, the only one the tap ray looks at.
BUBBLE_LAYER = 8
# World units across a bubble's picture; its collider is the disc inside the picture's frame.
BUBBLE_SIZE = 0.22
GOOD_PICTURES = ["bubble_thumbs_up", "bubble_heart", "bubble_star", "bubble_smile"]
BAD_PICTURE = "bubble_thumbs_down"


def record_manager():
    # The MiniGame camera (build_apartment_cameras.py) stands at (2.3, 2.4, 1.6) and looks at the
    # desk's PC. Bubbles float 1.8 units ahead of it, above the seated character's head and inside
    # the middle of the portrait view, clear of the record view's bar and buttons.
    return {"type": "VideoRecordGameManager", "requiredGreenBubble": 5, "spawnWait": 0.8,
            "greenBubbleProbability": 0.7, "bubbleSpawnX": [2.0, 2.6], "bubbleSpawnY": [1.9, 2.4],
            "bubblePositionZ": 3.4, "bubbleLayerMask": 1 << BUBBLE_LAYER, "goodJobMessageDuration": 1.2}


def video_bubble():
    """A bubble: one camera-facing particle that keeps its place on the bubble and grows with its
    scale, showing the picture the bubble's type picks; a trigger sphere on the bubble layer for taps."""
    return {"name": "Video Bubble", "layer": BUBBLE_LAYER, "components": [
        {"type": "ParticleBurst", "count": 1, "lifetime": 60.0, "lifetimeVariation": 0.0, "speedMin": 0.0,
         "speedMax": 0.0, "gravity": 0.0, "startSize": BUBBLE_SIZE, "endSize": BUBBLE_SIZE,
         "texture": GOOD_PICTURES[0], "loop": True, "simulateInWorldSpace": False, "scaleWithObject": True},
        {"type": "SphereCollider", "radius": round(BUBBLE_SIZE * 0.47, 3), "isTrigger": True},
        {"type": "VideoBubble", "particleSystem": "Video Bubble", "bubbleLifeTime": 3.0,
         "positiveTextures": GOOD_PICTURES, "negativeTexture": BAD_PICTURE},
        {"type": "UniversalPoolAble", "objectName": "Video Bubble"}]}


def bubble_explosion():
    """The burst where a bubble was tapped, thrown every way around it; the game colours it."""
    return {"name": "Bubble Explosion", "components": [
        {"type": "ParticleBurst", "count": 28, "lifetime": 0.55, "speedMin": 0.8, "speedMax": 2.0,
         "spreadAngle": 180, "gravity": 1.5, "startSize": 0.07, "endSize": 0.0, "color": "#00FF00",
         "simulateInWorldSpace": False},
        {"type": "BubbleExplosion", "particleSystem": "Bubble Explosion", "lifeTime": 0.7},
        {"type": "UniversalPoolAble", "objectName": "Bubble Explosion"}]}


def prefabs():
    return {"prefabs/Video Bubble.json": video_bubble(),
            "prefabs/Bubble Explosion.json": bubble_explosion()}


if __name__ == "__main__":
    write_prefabs(prefabs())

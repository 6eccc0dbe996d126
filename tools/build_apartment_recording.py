#!/usr/bin/env python3
"""Writes the recording game's pooled templates, assets/prefabs/Video Bubble.json and
Bubble Explosion.json, and holds its manager's authored values (placed on the director's object by
build_apartment_mini_games.py).

Run from the repository root: tools/build_apartment_recording.py [--out DIR]
"""
from build_apartment_room import write_prefabs


def record_manager():
    return {"type": "VideoRecordGameManager"}


def prefabs():
    return {"prefabs/Video Bubble.json": {"name": "Video Bubble"},
            "prefabs/Bubble Explosion.json": {"name": "Bubble Explosion"}}


if __name__ == "__main__":
    write_prefabs(prefabs())

#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Videos.json, the desk's video screens included under the apartment's
Canvas: the catalogue, the recording game's view and the rename view, with their manager.

Run from the repository root: tools/build_apartment_videos.py [--out DIR]
"""
from scenegen import obj, stretch, write_files

ROOT = "Canvas/Videos"


def videos():
    return obj("Videos", [stretch(), {"type": "VideoUiReferences"}, {"type": "VideoUiManager"}])


if __name__ == "__main__":
    write_files({"scenes/Apartment/Videos.json": [videos()]}, __doc__)

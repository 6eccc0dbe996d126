#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Edit.json, the editing game's screen included under the apartment's
Canvas. Its manager is placed on the director's object by build_apartment_mini_games.py.

Run from the repository root: tools/build_apartment_edit.py [--out DIR]
"""
from scenegen import obj, stretch, write_files

ROOT = "Canvas/Edit"


def edit_manager():
    return {"type": "EditVideoGameManager"}


def edit():
    return obj("Edit", [stretch(), {"type": "EditVideoReferences"}])


if __name__ == "__main__":
    write_files({"scenes/Apartment/Edit.json": [edit()]}, __doc__)

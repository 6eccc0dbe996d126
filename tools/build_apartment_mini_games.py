#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/MiniGames.json, included at the scene's root: the object "Mini Games"
with the desk-visit director and, beside it on the same object as they expect, the recording, editing
and comment games' managers. Writes also assets/data/Pc Fix.json, how often the PC breaks.

Run from the repository root: tools/build_apartment_mini_games.py [--out DIR]
"""
from build_apartment_comments import comment_manager
from build_apartment_edit import edit_manager
from build_apartment_recording import record_manager
from build_apartment_room import write_prefabs
from scenegen import obj, write_files

# In front of the desk, where the sit pose begins.
DESK_SEAT = [2.3, 0, 2.5]


def mini_games():
    return obj("Mini Games", [
        {"type": "MiniGameManager", "publishDuration": 2.0, "videoRecordGameManager": "Mini Games",
         "commentGameManager": "Mini Games", "pcFixSo": "data/Pc Fix", "sceneInfoSo": "data/Scene Info",
         "playerPosition": DESK_SEAT},
        record_manager(),
        edit_manager(),
        comment_manager(),
    ])


def pc_fix():
    # The PC breaks on the 4th or 5th desk visit after the last repair.
    return {"type": "PcFixSo", "pcFixMinNumber": 3, "pcFixMaxNumber": 5}


if __name__ == "__main__":
    write_files({"scenes/Apartment/MiniGames.json": [mini_games()]}, __doc__)
    write_prefabs({"data/Pc Fix.json": pc_fix()})

#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Comments.json, the comment game's screen included under the
apartment's Canvas. Its manager is placed on the director's object by build_apartment_mini_games.py.

Run from the repository root: tools/build_apartment_comments.py [--out DIR]
"""
from scenegen import obj, stretch, write_files

ROOT = "Canvas/Comments"


def comment_manager():
    return {"type": "CommentGameManager"}


def comments():
    return obj("Comments", [stretch(), {"type": "CommentReferences"}])


if __name__ == "__main__":
    write_files({"scenes/Apartment/Comments.json": [comments()]}, __doc__)

#!/usr/bin/env python3
"""Writes assets/scenes/Apartment/Comments.json, the comment game's screen included under the
apartment's Canvas, and assets/data/Comments.json, the comments and names a game draws from. Its
manager is placed on the director's object by build_apartment_mini_games.py.

The screen (hidden until a game starts) is one card: the video's thumbnail and the player's name at
the top, the comment on screen with its writer, the counter and the progress bar, and the green Like
and red Delete buttons. The card sits below the HUD, whose counters show the rewards. The reward
labels rise from a parent beside the card, not inside it, so the last one keeps rising while the card
fades out.

Run from the repository root: tools/build_apartment_comments.py [--out DIR]
"""
from build_apartment_room import write_prefabs
from scenegen import image, obj, rect, stretch, text, view, write_files

CARD = "#1D1B33E6"
INK = "#FFFFFF"
ACCENT = "#FFD166"
LIKE = "#3DBE6A"
DELETE = "#E54B4B"
ROOT = "Canvas/Comments"
VIEW = f"{ROOT}/View"
COMMENT = f"{VIEW}/Comment"

# A game shows one comment fewer than this: the last answer fills the bar to its end.
TOTAL_COMMENTS = 6

NICE = [
    "This made my whole day!",
    "Best video yet, keep them coming!",
    "Watched it three times already",
    "The editing is so smooth, wow",
    "Subscribed! Can't wait for the next one",
    "You always make me smile :)",
    "Finally a new upload, yay!",
    "Sharing this with all my friends",
]

NASTY = [
    "So boring I fell asleep halfway",
    "Worst video ever. Unsubscribed.",
    "Did you film this with a potato?",
    "Clickbait! Nothing in the title happened",
    "The sound hurts my ears",
    "My cat makes better videos",
    "Skip it, nothing happens",
    "Meh. Seen this a hundred times",
]

NAMES = [
    "PixelPanda", "NoodleNinja", "CaptainCrumbs", "LlamaDrama42", "SunnySideUp", "BananaBoss", "TurboTaco",
    "GigglyGecko", "MoonWaffle", "SirScrollsALot", "CookieCrusher", "JellyBeanJay", "ZoomZebra",
    "QuirkyQuokka",
]


def comment_manager():
    return {"type": "CommentGameManager", "comments": "data/Comments",
            "currencyInformationSo": "data/Currency Information", "commentFloatingSo": "data/Comment Floating",
            "defaultVideoSprite": "banner_default"}


def comments_so():
    return {"type": "CommentsSo", "totalNumberOfComments": TOTAL_COMMENTS,
            "commentsList": [{"isNice": True, "comment": c} for c in NICE] +
                            [{"isNice": False, "comment": c} for c in NASTY],
            "commenterList": [{"commenterName": n} for n in NAMES]}


def answer_button(name, colour, icon, label, x):
    return obj(f"{name} Button", [rect((0.5, 0), (0.5, 0.5), (x, 150), (400, 150)),
                                  image(colour, corner=75, shadow=8, raycast=True), {"type": "Button"}], [
        obj("Icon", [rect((0, 0.5), (0.5, 0.5), (80, 4), (84, 84)), image(sprite=icon)]),
        obj("Label", [rect((0, 0.5), (0, 0.5), (140, 0), (240, 100)),
                      text(f"<b>{label}</b>", 56, INK, alignment="MiddleLeft", shadow=2)]),
    ])


def header():
    return [
        obj("Thumb", [rect((0, 1), (0.5, 0.5), (174, -170), (288, 108)), image(sprite="banner_default", corner=20,
                                                                                shadow=6)]),
        obj("Channel Icon", [rect((0, 1), (0.5, 0.5), (352, -120), (72, 72)), image(sprite="avatar")]),
        obj("Player Name", [rect((0, 1), (0, 0.5), (404, -120), (520, 90)),
                            text("<b>Creator</b>", 58, INK, alignment="MiddleLeft", shadow=3)]),
        obj("Subtitle", [rect((0, 1), (0, 0.5), (320, -214), (600, 60)),
                         text("New comments on your video", 36, ACCENT, alignment="MiddleLeft", shadow=2)]),
    ]


def comment_card():
    comment = text("", 54, INK, shadow=2)
    comment["wrap"] = True
    return obj("Comment", [rect((0.5, 1), (0.5, 0.5), (0, -560), (880, 460)), image("#FFFFFF14", corner=36)], [
        obj("Avatar", [rect((0, 1), (0.5, 0.5), (76, -70), (80, 80)), image(sprite="avatar")]),
        obj("Name", [rect((0, 1), (0, 0.5), (136, -70), (680, 70)),
                     text("", 44, ACCENT, alignment="MiddleLeft", shadow=2)]),
        obj("Text", [rect((0.5, 0.5), (0.5, 0.5), (0, -50), (800, 300)), comment]),
    ])


def progress():
    return [
        obj("Counter", [rect((0.5, 1), (0.5, 0.5), (0, -860), (840, 70)),
                        text("1/6", 48, INK, alignment="MiddleRight", shadow=2)]),
        obj("Progress Label", [rect((0.5, 1), (0.5, 0.5), (0, -860), (840, 70)),
                               text("Comment", 40, "#FFFFFFB3", alignment="MiddleLeft", shadow=2)]),
        obj("Bar", [rect((0.5, 1), (0.5, 0.5), (0, -940), (840, 56)), image("#0000004D", corner=28)], [
            obj("Fill", [stretch(), image(ACCENT, corner=28, imageType="Filled", fillMethod="Horizontal",
                                          fillAmount=0)]),
        ]),
        obj("Hint", [rect((0.5, 1), (0.5, 0.5), (0, -1030), (840, 60)),
                     text("Like the nice ones, delete the nasty ones", 36, "#FFFFFFB3", shadow=2)]),
    ]


def comments():
    holder = {"type": "CommentReferences", "commentGameView": VIEW, "nameText": f"{COMMENT}/Name",
              "commentText": f"{COMMENT}/Text", "videoIcon": f"{VIEW}/Channel Icon",
              "filledImage": f"{VIEW}/Bar/Fill", "likeButton": f"{VIEW}/Like Button",
              "deleteButton": f"{VIEW}/Delete Button", "commentAmountText": f"{VIEW}/Counter",
              "floatingParent": f"{ROOT}/Floating", "videoThumb": f"{VIEW}/Thumb",
              "playerNameText": f"{VIEW}/Player Name"}
    card = obj("View", [rect((0.5, 0.5), (0.5, 0.5), (0, -100), (960, 1300)), *view(),
                        image(CARD, corner=48, shadow=12, raycast=True)], [
        *header(),
        comment_card(),
        *progress(),
        answer_button("Like", LIKE, "comment_like", "Like", -220),
        answer_button("Delete", DELETE, "comment_delete", "Delete", 220),
    ])
    # Between the buttons: labels rise from them to just below the comment, never over its text.
    floating = obj("Floating", [rect((0.5, 0.5), (0.5, 0.5), (-40, -450), (400, 100))])
    return obj("Comments", [stretch(), holder], [card, floating])


if __name__ == "__main__":
    write_files({"scenes/Apartment/Comments.json": [comments()]}, __doc__)
    write_prefabs({"data/Comments.json": comments_so()})

#!/usr/bin/env python3
"""A new player on a phone, by touch and the phone's keyboard only, then a mouse press with no move.

The touch run's tap on the name field must focus the page's editable element inside the touch
itself, as iOS Safari requires before it opens a keyboard. It names the player, presses OK and
Play, accepts the consent card and walks toward the desk with a thumb's drag. Each run names the
player on the name card, puts the page away, and checks that the name reached the browser's
storage within a second: a browser opened again on the same profile finds it in the save, which
the desktop program reads.

  phone_runs.py PAGE_DIR OUTPUT_DIR DESKTOP_PROGRAM
"""

import base64
import os
import re
import shutil
import subprocess
import sys
import time

from phone_browser import PhoneBrowser

# The name card's field and OK button, the Play button and the consent card's Accept on the
# 390 x 844 page, in CSS px; a thumb's drag from the lower screen up and to the right, toward the desk.
NAME_FIELD = (195, 410)
OK_BUTTON = (195, 494)
PLAY_BUTTON = (195, 441)
ACCEPT_BUTTON = (195, 506)
TOWARD_THE_DESK = [(195, 720), (250, 640), (250, 640)]
SAVE_FILE = "/data/creator-life/GameInfo.json"
# The character starts at (0, -2.5) and the desk stands at (2.3, 3.9): a walk toward it gains in x and z.
POSITION = re.compile(r"Player: \((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\)")


def position_probe(out):
    """A script printing the character's position every half second while the touches play."""
    path = os.path.join(out, "position_probe.script")
    with open(path, "w") as file:
        file.write("wait 0.5\nprint-position Player\n" * 240)
    return path


def last_position(phone):
    found = [POSITION.search(line) for line in phone.lines]
    found = [match for match in found if match]
    if not found:
        raise AssertionError("the page printed no position of the character")
    return tuple(float(found[-1].group(i)) for i in (1, 2, 3))


def name_card_up(phone):
    phone.open()
    phone.wait_for_line(r"first frame drawn", timeout=120)
    time.sleep(4)  # the start screen's curtain lifts


def watch_focus_in_touches(phone):
    """Notes, at the end of each touch's own handling, which element then has the focus: a strict
    phone opens its keyboard only for a focus made there, not in a later frame."""
    # Listeners on one element run in the order they were added: this one after the page's.
    phone.evaluate("document.getElementById('canvas').addEventListener('touchend', function () {"
                   " window.focusedInTouch = document.activeElement && document.activeElement.id; })")


def typing_on_the_page(phone):
    return phone.evaluate("document.activeElement && document.activeElement.id") == "text-entry"


def saved_name_after_reopening(page, out, profile, desktop, name):
    """Opens the profile in a new browser, takes its save and has the desktop program read it."""
    with PhoneBrowser(page, os.path.join(out, "reopened"), profile=profile) as phone:
        phone.open()
        phone.wait_for_line(r"first frame drawn", timeout=120)
        data = phone.evaluate(f"(function () {{ var b = FS.readFile('{SAVE_FILE}'); var s = '';"
                              " for (var i = 0; i < b.length; i++) s += String.fromCharCode(b[i]);"
                               " return btoa(s); })()")
    folder = os.path.join(out, "exported-" + name.encode("ascii", "replace").decode())
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "GameInfo.json"), "wb") as file:
        file.write(base64.b64decode(data))
    exported = subprocess.run([desktop, "--export-save", "--data-dir", folder], capture_output=True,
                              env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
    if exported.returncode != 0:
        raise AssertionError(f"the desktop could not read the page's save: {exported.stderr.decode()}")
    return exported.stdout.decode("utf-8")


def put_away_and_check(phone, page, out, profile, desktop, name):
    phone.hide()
    if phone.evaluate("document.visibilityState") != "hidden":
        raise AssertionError("the page did not become hidden")
    time.sleep(1.0)
    phone.close()  # not shown again: a phone may end a page it put away
    saved = saved_name_after_reopening(page, out, profile, desktop, name)
    if f'"{name}"' not in saved:
        raise AssertionError(f"the save made on putting the page away lacks {name!r}: {saved[:400]}")


def touch_and_keyboard(page, out, desktop):
    profile = os.path.join(out, "touch_profile")
    probe = position_probe(out)
    phone = PhoneBrowser(page, os.path.join(out, "touch"), profile=profile, files=[probe],
                         args=["--script", "@" + os.path.basename(probe)])
    phone.start()
    try:
        name_card_up(phone)
        watch_focus_in_touches(phone)
        phone.tap(*NAME_FIELD)
        focused_in_touch = phone.evaluate("window.focusedInTouch")
        if focused_in_touch != "text-entry":
            raise AssertionError("a tap on the name field did not focus the page's editable element inside "
                                 f"the touch itself (focused then: {focused_in_touch!r})")
        time.sleep(0.5)
        if not typing_on_the_page(phone):
            raise AssertionError("a tap on the name field left the page's editable element unfocused")
        phone.insert_text("Zx")
        phone.key("Backspace")
        phone.insert_text("o")
        phone.compose("e")
        phone.compose("é", commit=True)
        phone.key("Enter")
        time.sleep(0.5)
        if typing_on_the_page(phone):
            raise AssertionError("Enter did not end the typing")
        phone.tap(*OK_BUTTON)
        time.sleep(1.0)
        phone.screenshot(os.path.join(out, "touch_after_ok.png"))
        phone.tap(*PLAY_BUTTON)
        time.sleep(2.5)
        phone.tap(*ACCEPT_BUTTON)
        time.sleep(1.0)
        start = last_position(phone)
        phone.drag(TOWARD_THE_DESK, seconds=2.5)
        time.sleep(1.0)
        phone.screenshot(os.path.join(out, "touch_walked.png"))
        end = last_position(phone)
        if not (end[0] > start[0] + 0.5 and end[2] > start[2] + 1.0):
            raise AssertionError(f"the thumb's drag did not walk toward the desk: {start} -> {end}")
        put_away_and_check(phone, page, out, profile, desktop, "Zoé")
    finally:
        phone.close()


def mouse_without_move(page, out, desktop):
    profile = os.path.join(out, "mouse_profile")
    phone = PhoneBrowser(page, os.path.join(out, "mouse"), profile=profile)
    phone.start()
    try:
        name_card_up(phone)
        phone.click(*NAME_FIELD)
        time.sleep(0.5)
        if not typing_on_the_page(phone):
            raise AssertionError("a mouse press with no move before it missed the name field")
        phone.insert_text("Al")
        phone.click(*OK_BUTTON)
        time.sleep(1.0)
        put_away_and_check(phone, page, out, profile, desktop, "Al")
    finally:
        phone.close()


def main(argv):
    page, out, desktop = argv
    # Each run starts as a new player: profiles kept from an earlier run would skip the name card.
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    for run in (touch_and_keyboard, mouse_without_move):
        print(f"{run.__name__}:", flush=True)
        run(page, out, desktop)
        print(f"{run.__name__}: passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

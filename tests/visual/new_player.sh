#!/usr/bin/env bash
# A new player who only follows the indicators and the cards, in a window under Xvfb: Play, the desk
# and one video, the fridge, the arcade machine, the bed, the desk again, the door, the street and the
# PC shop. Then the saved game must hold the chain as finished.
# Usage: new_player.sh GAME SCRIPT OUTPUT_DIR
set -uo pipefail
game="$1" script="$2" out="$3"
source "$(dirname "$0")/../support/run_script.sh"
run_game_script "$game" "$script" "$out" play.log || exit 1
expect_pictures 01_welcome 02_desk_panel 03_record_tutorial 04_edit_tutorial 05_furniture_indicators \
            06_fridge_tutorial 07_arcade_panel 08_played 09_bed_tutorial 10_pc_again 11_comment_tutorial \
            12_door_indicator 13_street_welcome 14_shop_tutorial 15_shop || exit 1
grep -q "^show door tutorial" play.log || { echo "the chain never reached the door"; exit 1; }
flags=$("$game" --data-dir "$out/data" --export-save 2>/dev/null |
        python3 -c 'import json, sys; t = json.load(sys.stdin)["tutorialInfo"]; print(" ".join(f"{k}={v}" for k, v in t.items()))')
for want in isApartmentTutorialShown=True isRecordTutorialShown=True isEditTutorialShown=True \
            isCommentTutorialShown=True isBedTutorialShown=True isFridgeTutorialShown=True \
            isOutdoorTutorialShown=True isApartmentUpgradeAbleIndicatorShown=True isPcIndicatorShowing=False \
            isBedIndicatorShowing=False isArcadeIndicatorShowing=False isFridgeIndicatorShowing=False \
            isDoorIndicatorShowing=False; do
  [[ " $flags " == *" $want "* ]] || { echo "expected $want in the saved game: $flags"; exit 1; }
done
echo "followed the indicators from the desk to the PC shop, and the chain is saved as done"

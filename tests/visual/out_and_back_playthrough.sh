#!/usr/bin/env bash
# A first day out and back in a window under Xvfb: out of the door, a keyboard bought in the PC shop,
# home to the desk, visits until the PC breaks, every cable of the repair dragged home, and back at
# the desk. The script asserts the shop's texts and coins on the way; this checks that every stop
# left a picture, that the character came home through the door, that each plug was accepted once,
# that the PC broke on the visit after the drawn threshold and that the character was reseated.
# Usage: out_and_back_playthrough.sh GAME SCRIPT OUTPUT_DIR
set -uo pipefail
game="$1" script="$2" out="$3"
source "$(dirname "$0")/../support/run_script.sh"
run_game_script "$game" "$script" "$out" play.log || exit 1
expect_pictures 01_apartment 02_street 03_street_later 04_shop_popup 05_bought 06_home 07_desk_new_keyboard \
                08_catalogue 09_advert 10_repair_hand 11_red_plugged 12_all_plugged 13_game_over \
                14_back_at_desk || exit 1
positions=$(grep "^Player: " play.log)
# Home through the door: the character stands just inside it; back from the repair it sits at the desk.
grep -q "^Player: (-0.600, [-0-9.]*, -3.000)" <<<"$positions" || { echo "the character did not come home"; exit 1; }
grep -q "^Player: (2.300, [-0-9.]*, 2.500)" <<<"$positions" || { echo "the character was not reseated"; exit 1; }
# The default seed draws a threshold of four: the fifth visit breaks the PC.
[ "$(count_lines 'table Interaction enter' play.log)" -eq 5 ] || { echo "expected five desk visits"; exit 1; }
[ "$(count_lines 'socketMatched' play.log)" -eq 3 ] || { echo "expected every cable plugged once"; exit 1; }
[ "$(count_lines 'pc fixed' play.log)" -eq 1 ] || { echo "expected the repair to complete once"; exit 1; }
echo "out to the shop for a keyboard, home to the desk until the PC broke, repaired, and seated again"

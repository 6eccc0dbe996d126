#!/usr/bin/env bash
# Plays the repair scene in a window under Xvfb: every cable dragged home, the completion and the way
# back to the apartment. Checks that every stop left a picture, that each plug was accepted, that the
# level completed once and that the apartment loaded.
# Usage: pc_repair_playthrough.sh GAME SCRIPT OUTPUT_DIR
set -uo pipefail
game="$1" script="$2" out="$3"
source "$(dirname "$0")/../support/run_script.sh"
run_game_script "$game" "$script" "$out" play.log --scene PcRepair || exit 1
expect_pictures 01_start 02_hand 03_pressed 04_red_plugged 05_all_plugged 06_game_over 07_apartment || exit 1
[ "$(count_lines 'socketMatched' play.log)" -eq 3 ] || { echo "expected every cable plugged once"; exit 1; }
[ "$(count_lines 'pc fixed' play.log)" -eq 1 ] || { echo "expected the level to complete once"; exit 1; }
echo "plugged every cable and went back to the apartment"

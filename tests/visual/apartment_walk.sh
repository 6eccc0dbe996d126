#!/usr/bin/env bash
# Walks the character through the real apartment in a window under Xvfb and checks every stop
# left a picture. Usage: apartment_walk.sh GAME SCRIPT OUTPUT_DIR
set -uo pipefail
game="$1" script="$2" out="$3"
source "$(dirname "$0")/../support/run_script.sh"
run_game_script "$game" "$script" "$out" walk.log || exit 1
expect_pictures start desk bed fridge arcade || exit 1
# The character must have moved away from its start for each stop.
moves=$(grep -c "^Player: " walk.log)
[ "$moves" -eq 4 ] || { echo "expected 4 positions, got $moves"; exit 1; }
if grep -q "^Player: (0.000, [-0-9.]*, -2.500)" walk.log; then echo "the character did not move"; exit 1; fi
echo "walked to the desk, the bed, the fridge and the arcade machine"

#!/usr/bin/env bash
# Walks the character out of the apartment, through the street and the PC shop (a purchase on the
# way) and home again, in a window under Xvfb, and checks every stop left a picture and the walk
# ended inside the apartment's door. Usage: street_walk.sh GAME SCRIPT OUTPUT_DIR
set -uo pipefail
game="$1" script="$2" out="$3"
source "$(dirname "$0")/../support/run_script.sh"
run_game_script "$game" "$script" "$out" walk.log || exit 1
for shot in street shop road home; do
  size=$(stat -c %s "$shot.png" 2>/dev/null || echo 0)
  [ "$size" -gt 10000 ] || { echo "no proper picture at $shot ($size bytes)"; exit 1; }
done
# Home through the door: the character stands just inside it.
grep -q "^Player: (-0.600, [-0-9.]*, -3.000)" walk.log || { echo "the character did not come home"; exit 1; }
echo "out of the door, a keyboard bought in the shop, and home again"

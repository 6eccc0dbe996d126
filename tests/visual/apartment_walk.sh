#!/usr/bin/env bash
# Walks the character through the real apartment in a window under Xvfb and checks every stop
# left a picture. Usage: apartment_walk.sh GAME SCRIPT OUTPUT_DIR
set -uo pipefail
game="$1" script="$2" out="$3"
with_display="$(cd "$(dirname "$0")/../support" && pwd)/with_display.sh"
rm -rf "$out" && mkdir -p "$out/data"
cd "$out" || exit 1
# Mesa and X leak at exit; that is theirs, not the game's.
ASAN_OPTIONS=detect_leaks=0 "$with_display" \
  "$game" --virtual-time --script "$script" --data-dir "$out/data" >walk.log 2>&1
status=$?
cat walk.log
[ "$status" -eq 0 ] || { echo "the walk failed with status $status"; exit 1; }
for shot in start desk bed fridge arcade; do
  size=$(stat -c %s "$shot.png" 2>/dev/null || echo 0)
  [ "$size" -gt 10000 ] || { echo "no proper picture at $shot ($size bytes)"; exit 1; }
done
# The character must have moved away from its start for each stop.
moves=$(grep -c "^Player: " walk.log)
[ "$moves" -eq 4 ] || { echo "expected 4 positions, got $moves"; exit 1; }
if grep -q "^Player: (0.000, [-0-9.]*, -2.500)" walk.log; then echo "the character did not move"; exit 1; fi
echo "walked to the desk, the bed, the fridge and the arcade machine"

#!/usr/bin/env bash
# Plays the repair scene in a window under Xvfb: every cable dragged home, the completion and the way
# back to the apartment. Checks that every stop left a picture, that each plug was accepted, that the
# level completed once and that the apartment loaded.
# Usage: pc_repair_playthrough.sh GAME SCRIPT OUTPUT_DIR
set -uo pipefail
game="$1" script="$2" out="$3"
with_display="$(cd "$(dirname "$0")/../support" && pwd)/with_display.sh"
rm -rf "$out" && mkdir -p "$out/data"
cd "$out" || exit 1
ASAN_OPTIONS=detect_leaks=0 "$with_display" \
  "$game" --virtual-time --scene PcRepair --script "$script" --data-dir "$out/data" >play.log 2>&1
status=$?
cat play.log
[ "$status" -eq 0 ] || { echo "the script run failed with status $status"; exit 1; }
for shot in 01_start 02_hand 03_pressed 04_red_plugged 05_all_plugged 06_game_over 07_apartment; do
  size=$(stat -c %s "$shot.png" 2>/dev/null || echo 0)
  [ "$size" -gt 10000 ] || { echo "no proper picture at $shot ($size bytes)"; exit 1; }
done
count() { grep -c "^$1" play.log; }
[ "$(count 'socketMatched')" -eq 3 ] || { echo "expected every cable plugged once"; exit 1; }
[ "$(count 'pc fixed')" -eq 1 ] || { echo "expected the level to complete once"; exit 1; }
echo "plugged every cable and went back to the apartment"

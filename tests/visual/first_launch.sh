#!/usr/bin/env bash
# A first launch in a window under Xvfb (name, Play, needs dropping), then a second launch of the same
# data folder, which must go to the Play view with the needs the first one left. Both run on virtual
# time, so the 42 s of game time the needs clock needs pass as fast as frames step.
# Usage: first_launch.sh GAME FIRST_SCRIPT SECOND_SCRIPT OUTPUT_DIR
set -uo pipefail
game="$1" first="$2" second="$3" out="$4"
source "$(dirname "$0")/../support/run_script.sh"
with_display="$(cd "$(dirname "$0")/../support" && pwd)/with_display.sh"
rm -rf "$out" && mkdir -p "$out/data"
cd "$out" || exit 1
launch() {  # launch SCRIPT LOG
  # Mesa and X leak at exit; that is theirs, not the game's.
  ASAN_OPTIONS=detect_leaks=0 "$with_display" \
    "$game" --virtual-time --script "$1" --data-dir "$out/data" >"$2" 2>&1
  local status=$?
  cat "$2"
  [ "$status" -eq 0 ] || { echo "the launch with $1 failed with status $status"; exit 1; }
}
launch "$first" first.log
launch "$second" second.log
expect_pictures name typed play decayed second || exit 1
fills() { grep "/Fill: " "$1"; }
[ "$(fills first.log | wc -l)" -eq 3 ] || { echo "the first launch printed no bars"; exit 1; }
[ "$(fills first.log)" = "$(fills second.log)" ] || { echo "the bars were not restored"; exit 1; }
# The first-run food of 0.8 drops a step at 20 s and at 40 s.
grep -q "FoodBar/Fill: 0.700" first.log || { echo "food did not drop two steps"; exit 1; }
# The start coins come once: the first run marks itself seen, so the second launch adds none.
grep -q 'CoinText: " 200"' second.log || { echo "the coins were not restored, or the start coins came again"; exit 1; }
echo "first launch, Play, needs dropped, and all of it back on the second launch"

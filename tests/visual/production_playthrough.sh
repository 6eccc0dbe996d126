#!/usr/bin/env bash
# Plays two whole production runs at the desk in a window under Xvfb, with the comment game between
# them: the catalogue, the bubbles tapped where the camera sees them, every clip matched, the publish
# bar filled and paid; then the comments on the first video, and a second video. The script asserts
# the bar's end on the way; this checks that every stop left a picture, that each stage was reached
# and that the runs paid.
# Usage: production_playthrough.sh GAME SCRIPT OUTPUT_DIR
set -uo pipefail
game="$1" script="$2" out="$3"
source "$(dirname "$0")/../support/run_script.sh"
run_game_script "$game" "$script" "$out" play.log || exit 1
expect_pictures 00_desk_panel 11_catalogue 12_recording 13_recording_tapped 14_editing 15_editing_matched \
            16_publish 17_publishing 18_published 91_comments 92_comments_answered \
            93_catalogue_after_comments 94_second_recording 95_second_publish 96_second_published || exit 1
[ "$(count_lines 'recording game done' play.log)" -eq 2 ] || { echo "expected two finished recordings"; exit 1; }
[ "$(count_lines 'matched' play.log)" -eq 10 ] || { echo "expected every clip of both edits matched"; exit 1; }
[ "$(count_lines 'Comment Game Finished' play.log)" -eq 1 ] || { echo "expected one comment game"; exit 1; }
[ "$(count_lines 'table Interaction exit' play.log)" -eq 2 ] || { echo "expected both runs to end at the desk"; exit 1; }
coins=$(grep "CoinView/CoinText" play.log | sed 's/.*" *\([0-9]*\)".*/\1/' | tr '\n' ' ')
read -r first second <<<"$coins"
[ "${first:-0}" -gt 200 ] && [ "${second:-0}" -gt "${first:-0}" ] || { echo "the runs did not pay: $coins"; exit 1; }
echo "made two videos with the comments between them; coins after each: $coins"

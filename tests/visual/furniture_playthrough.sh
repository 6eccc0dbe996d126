#!/usr/bin/env bash
# Plays a first run through the furniture in a window under Xvfb: consent, a coin upgrade of the bed,
# sleep until rested, an interstitial, the arcade machine, a meal, an upgrade paid by a rewarded
# advert, and sitting at the desk. The script asserts the coins and levels on the way; this checks
# the needs it printed and that every stop left a picture.
# Usage: furniture_playthrough.sh GAME SCRIPT OUTPUT_DIR
set -uo pipefail
game="$1" script="$2" out="$3"
source "$(dirname "$0")/../support/run_script.sh"
run_game_script "$game" "$script" "$out" play.log || exit 1
expect_pictures 01_consent 02_bed_panel 03_bed_upgraded 04_sleeping 05_slept 06_interstitial 07_arcade_panel \
            08_playing 09_food_menu 10_eaten 11_desk_advert_offer 12_rewarded_video 13_reward_earned \
            14_desk_upgraded 15_seated || exit 1
for need in "EnergyBar/Fill: 1.000" "HappinessBar/Fill: 1.000" "FoodBar/Fill: 0.850"; do
  grep -q "$need" play.log || { echo "expected $need"; exit 1; }
done
grep -q "^Ads: RewardedVideoOnAdRewardedEvent" play.log || { echo "the rewarded advert paid nothing"; exit 1; }
echo "upgraded the bed, slept, played, ate, took an advert-paid upgrade and sat at the desk"

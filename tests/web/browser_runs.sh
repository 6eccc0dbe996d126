#!/usr/bin/env bash
# The game in headless Chromium: a new player's first launch, then the page opened again on the
# same browser profile, which must find the saved game and go to the Play view; and, on a profile of
# its own, the desktop's day out and back (the street, the shop, the desk until the PC breaks, the
# repair), on a phone-sized page a new player led by the indicators, and a phone's screen at pixel
# ratio 3 drawn at twice its CSS size. With the desktop program given, the first launch's script runs
# there too and must print the same lines.
# Usage: browser_runs.sh PAGE_DIR OUTPUT_DIR [DESKTOP_PROGRAM]
set -uo pipefail
page="$1" out="$2" desktop="${3:-}"
here="$(cd "$(dirname "$0")" && pwd)"
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$out" && mkdir -p "$out"

browse() {  # browse NAME SCRIPT PROFILE [ARGUMENT...]: one page load on a browser profile, driven by the script
  local name="$1" script="$2" profile="$3"
  shift 3
  python3 "$here/run_in_browser.py" --page "$page" --out "$out/$name" --profile "$out/$profile" \
    --file "$script" --size "${BROWSE_SIZE:-540x960}" ${BROWSE_PHONE:+--phone} --timeout 240 \
    -- --virtual-time "$@" --script "@$(basename "$script")" >"$out/$name.log" 2>&1
  local status=$?
  cat "$out/$name.log"
  [ "$status" -eq 0 ] || fail "the page run with $script ended with status $status"
}
picture() {  # picture FILE: a real picture, not an empty canvas
  local size
  size=$(stat -c %s "$1" 2>/dev/null || echo 0)
  [ "$size" -gt 10000 ] || fail "no proper picture at $1 ($size bytes)"
}
printed() {  # the lines the script's print steps made
  sed -n 's/^out: //p' "$1" | grep -E '^(Player|Canvas/)[^:]*: '
}

browse first "$here/first_launch.script" profile --seed 7
picture "$out/first/first_launch.png"
grep -q 'page: first frame after' "$out/first.log" || fail "the page never drew a frame"
browse reload "$here/reload.script" profile --seed 7
picture "$out/reload/reload.png"
grep -q 'out: Canvas/HUD/CoinView/CoinText: ' "$out/reload.log" || fail "the reload printed no coins"

# The same day out as the desktop's windowed playthrough, on the same (default) seed.
browse day_out "$here/../visual/out_and_back_playthrough.script" day_out_profile
for shot in 02_street 05_bought 07_desk_new_keyboard 10_repair_hand 12_all_plugged 14_back_at_desk; do
  picture "$out/day_out/$shot.png"
done
[ "$(grep -c '^out: socketMatched' "$out/day_out.log")" -eq 3 ] || fail "the page's repair did not plug every cable once"
grep -q '^out: Player: (2.300, [-0-9.]*, 2.500)' "$out/day_out.log" || fail "the page did not reseat the character"

# A new player on a phone-sized page who follows only the indicators and the cards, from Play to the
# PC shop.
BROWSE_SIZE=390x844 browse new_player "$here/../visual/new_player.script" new_player_profile
for shot in 01_welcome 05_furniture_indicators 09_bed_tutorial 12_door_indicator 13_street_welcome 14_shop_tutorial; do
  picture "$out/new_player/$shot.png"
done
grep -q '^out: show door tutorial' "$out/new_player.log" || fail "the page's chain never reached the door"

# On a phone's screen, three device pixels to the CSS pixel, the page holds the drawing buffer to
# twice the CSS size and the game draws into the whole of it: its screenshot is the buffer's size.
BROWSE_SIZE=390x844 BROWSE_PHONE=1 browse phone "$here/phone_screen.script" phone_profile
picture "$out/phone/phone_welcome.png"
drawn=$(python3 -c 'import struct, sys; d = open(sys.argv[1], "rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' \
        "$out/phone/phone_welcome.png")
[ "$drawn" = 780x1688 ] || fail "a 390 x 844 page at pixel ratio 3 drew $drawn, not 780x1688 (twice its CSS size)"

if [ -n "$desktop" ]; then
  [ -x "$desktop" ] || fail "no desktop program at $desktop (build the asan preset first)"
  # The page's save, handed over as a download would, is the desktop's own kind of file.
  mkdir -p "$out/exported"
  cp "$out/first/saved-GameInfo.json" "$out/exported/GameInfo.json" || fail "the page handed over no save"
  ASAN_OPTIONS=detect_leaks=0 "$desktop" --export-save --data-dir "$out/exported" >"$out/exported.json" ||
    fail "the desktop could not read the page's save"
  grep -q '"Zoé"' "$out/exported.json" || fail "the page's save lacks the player's name: $(cat "$out/exported.json")"
  mkdir -p "$out/desktop"
  (cd "$out/desktop" && ASAN_OPTIONS=detect_leaks=0 "$here/../support/with_display.sh" "$desktop" \
     --virtual-time --seed 7 --script "$here/first_launch.script" --data-dir "$out/desktop/data" \
     >"$out/desktop.log" 2>&1) || { cat "$out/desktop.log"; fail "the desktop run failed"; }
  grep -E '^(Player|Canvas/)[^:]*: ' "$out/desktop.log" >"$out/desktop.printed"
  printed "$out/first.log" >"$out/browser.printed"
  [ -s "$out/desktop.printed" ] || fail "the desktop run printed nothing"
  diff -u "$out/desktop.printed" "$out/browser.printed" || fail "the desktop and the browser disagree"
  echo "desktop and browser printed the same $(wc -l <"$out/desktop.printed") lines"
fi
echo "first launch, walk to the desk, the reload found the save, a day out ended in a repair, and a new player reached the shop"

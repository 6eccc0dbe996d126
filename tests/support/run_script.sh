# Sourced by the windowed script tests: run_game_script GAME SCRIPT OUTPUT_DIR LOG runs the game on
# virtual time under a display of its own, driven by SCRIPT, in a fresh OUTPUT_DIR (its pictures land
# there, its data folder is OUTPUT_DIR/data), prints its log and fails with its status.
run_game_script() {
  local game="$1" script="$2" out="$3" log="$4"
  local with_display
  with_display="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/with_display.sh"
  rm -rf "$out" && mkdir -p "$out/data"
  cd "$out" || return 1
  # Mesa and X leak at exit; that is theirs, not the game's.
  ASAN_OPTIONS=detect_leaks=0 "$with_display" \
    "$game" --virtual-time --script "$script" --data-dir "$out/data" >"$log" 2>&1
  local status=$?
  cat "$log"
  [ "$status" -eq 0 ] || { echo "the script run failed with status $status"; return 1; }
}

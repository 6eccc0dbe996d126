# Sourced by the windowed script tests.
#
# run_game_script GAME SCRIPT OUTPUT_DIR LOG [ARGUMENT...] runs the game on virtual time under a
# display of its own, driven by SCRIPT and given any further arguments, in a fresh OUTPUT_DIR (its
# pictures land there, its data folder is OUTPUT_DIR/data), prints its log and fails with its status.
run_game_script() {
  local game="$1" script="$2" out="$3" log="$4"
  shift 4
  local with_display
  with_display="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/with_display.sh"
  rm -rf "$out" && mkdir -p "$out/data"
  cd "$out" || return 1
  # Mesa and X leak at exit; that is theirs, not the game's.
  ASAN_OPTIONS=detect_leaks=0 "$with_display" \
    "$game" --virtual-time --script "$script" --data-dir "$out/data" "$@" >"$log" 2>&1
  local status=$?
  cat "$log"
  [ "$status" -eq 0 ] || { echo "the script run failed with status $status"; return 1; }
}

# expect_pictures NAME... fails unless every NAME.png in the current folder is a real picture (a
# blank or missing frame is far smaller).
expect_pictures() {
  local shot size
  for shot in "$@"; do
    size=$(stat -c %s "$shot.png" 2>/dev/null || echo 0)
    [ "$size" -gt 10000 ] || { echo "no proper picture at $shot ($size bytes)"; return 1; }
  done
}

# count_lines PREFIX LOG prints how many lines of LOG begin with PREFIX.
count_lines() {
  grep -c "^$1" "$2"
}

#!/usr/bin/env bash
# Runs the real program the way a player or support would, and checks what it says and leaves.
set -uo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
failures=0

check() {  # check NAME CONDITION...
  local name="$1"; shift
  if "$@"; then echo "ok   $name"; else echo "FAIL $name"; failures=$((failures + 1)); fi
}
run() {  # run EXPECTED-STATUS ARGS... ; output in $out, errors in $err
  local expected="$1"; shift
  "$game" "$@" >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out"); err=$(cat "$work/err")
  [ "$status" -eq "$expected" ]
}
run_within() {  # run_within SECONDS EXPECTED-STATUS ARGS... ; as run, but a run still going then fails
  local seconds="$1" expected="$2"; shift 2
  timeout -s KILL "$seconds" "$game" "$@" >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out"); err=$(cat "$work/err")
  [ "$status" -eq "$expected" ]
}

# Waits until a run started with its output in FILE has begun its frames: its first save is printed
# then, after the scene loaded and the signal handlers were set. A fixed sleep lost that race on a
# loaded machine.
wait_running() {
  for _ in $(seq 600); do grep -q "GameInfo.json" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

check "help" run 0 --help
check "help lists --data-dir" grep -q -- "--data-dir" "$work/out"
check "help lists --virtual-time" grep -q -- "--virtual-time" "$work/out"
for variable in CREATOR_LIFE_ASSETS CREATOR_LIFE_FONT_DIR CREATOR_LIFE_SYMBOL_FONT XDG_DATA_HOME; do
  check "help names $variable" grep -q "^  $variable " "$work/out"
done
check "help names the analytics file" grep -q "^  analytics.jsonl " "$work/out"
for code in 0 1 2 3 4 5; do
  check "help explains exit status $code" bash -c "sed -n '/^Exit status:/,\$p' '$work/out' | grep -q '^  $code  '"
done
check "version" run 0 --version
check "version text" grep -q "^creator-life [0-9]" "$work/out"
check "unknown option fails" run 2 --bogus
check "unknown option is named" grep -q -- "--bogus" "$work/err"
check "bad number fails" run 2 --seconds 3x
check "headless run" run 0 --headless --frames 30 --data-dir "$data" --seed 7
check "headless run writes its log" test -s "$data/creator-life.log"
head -c 5000000 /dev/zero | tr '\0' 'x' >"$data/creator-life.log"
check "run with a large old log" run 0 --headless --frames 1 --data-dir "$data"
check "the large log was moved aside" test -s "$data/creator-life.log.old"
check "a fresh log was started" test "$(stat -c %s "$data/creator-life.log")" -lt 100000
# A first launch: the start coins, the name, Play.
cat >"$work/ok.script" <<'SCRIPT'
wait 0.5
assert-text Canvas/HUD/CoinView/CoinText " 200"
type Canvas/NameView/Card/Field Ada
click Canvas/NameView/Card/OkButton
wait 0.5
click Canvas/PlayView/PlayButton
print-position Furniture/Bed
quit
SCRIPT
check "a script runs headless" run 0 --headless --script "$work/ok.script" --data-dir "$work/first-launch"
check "the script printed a position" grep -q "Furniture/Bed: (-2.700, 0.000, 3.200)" "$work/out"
printf 'wait 0.1\nassert-text Canvas/HUD/CoinView/CoinText " 99"\n' >"$work/bad.script"
check "a failed assertion ends the run" run 1 --headless --script "$work/bad.script" --data-dir "$data"
check "the failure names the script line" grep -q "bad.script:2:" "$work/err"
printf 'click Canvas/Nowhere\n' >"$work/nowhere.script"
check "a path naming nothing ends the run" run 1 --headless --script "$work/nowhere.script" --data-dir "$data"
# Without a display the game must not run unseen: it says so once, with what to do, and fails.
nodisplay() {  # nodisplay ENV-ASSIGNMENTS... ; the game in a window, with no usable display
  # SDL's libraries leak when the video system fails to start; that is theirs, not the game's.
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" ASAN_OPTIONS=detect_leaks=0 \
    "$game" --frames 5 --data-dir "$data" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ]
}
for display in none bogus; do
  if [ "$display" = none ]; then set --; else set -- DISPLAY=:987; fi
  check "no display ($display) fails" nodisplay "$@"
  check "no display ($display) is said once" test "$(grep -c "creator-life: .*game window" "$work/err")" -eq 1
  check "no display ($display) names --headless and xvfb-run" \
    bash -c "grep -q -- '--headless' '$work/err' && grep -q 'xvfb-run' '$work/err'"
  check "no display ($display) runs no frame" bash -c "! grep -q 'frames in a window' '$work/err' '$work/out'"
done
set --
# Scripts are read only from regular files of at most 1 MiB: a device or a huge file would fill
# memory, and a folder would run nothing and look like success.
check "a script that is a device is refused" run_within 60 2 --headless --script /dev/zero --data-dir "$data"
check "the refusal names the device" grep -q "script /dev/zero: it is a device, not a regular file" "$work/err"
check "a script that is a folder is refused" run 2 --headless --script "$work" --data-dir "$data"
check "the refusal names the folder" grep -q "it is a folder, not a regular file" "$work/err"
{ for _ in $(seq 30000); do echo "# a comment line long enough to add up to more than a mebibyte"; done
  echo "quit"; } >"$work/huge.script"
check "a script over 1 MiB is refused" run 2 --headless --script "$work/huge.script" --data-dir "$data"
check "the refusal gives the limit" grep -q "larger than 1 MiB" "$work/err"

# The time scale is bounded: past it a frame would never end and no signal could stop the run.
check "a time scale over 100 is refused" run_within 60 2 --headless --frames 1 --time-scale 1e8 --data-dir "$data"
check "the refusal gives the range" grep -q -- "--time-scale: '1e8' is out of range (0 to 100)" "$work/err"
check "a run at the largest time scale finishes" run_within 60 0 --headless --frames 600 --time-scale 100 \
  --data-dir "$data"
"$game" --headless --data-dir "$data" --seconds 100000 --time-scale 100 >"$work/signal-out" 2>&1 &
pid=$!
wait_running "$work/signal-out"
kill -TERM "$pid"
check "a signal ends a run at the largest time scale" timeout 30 tail --pid="$pid" -f /dev/null
wait "$pid"
check "that run was stopped by the signal" grep -q "stopped by a signal" "$work/signal-out"

check "a screenshot without a window is refused" run 2 --headless --screenshot "$work/shot.png" --data-dir "$data"
"$game" --headless --data-dir "$data" --seconds 100000 >"$work/signal-out" 2>&1 &
pid=$!
wait_running "$work/signal-out"
kill -TERM "$pid"
wait "$pid"
check "a signal ends the run cleanly" test $? -eq 0
check "the signal is noted" grep -q "stopped by a signal" "$work/signal-out"

check "save path" run 0 --save-path --data-dir "$data"
save_path="$out"
check "save path is in the data folder" test "$(dirname "$save_path")" = "$data"

check "export before any save" run 0 --export-save --data-dir "$work/never-played"
check "export is the record's JSON" grep -q '^{"isNotNameInput":false,' "$work/out"

printf '{"playerName":"Ada","totalCoin":42}' >"$work/record.json"
check "import" run 0 --import-save "$work/record.json" --data-dir "$data"
check "import wrote the save" test -s "$save_path"
check "export after import" run 0 --export-save --data-dir "$data"
check "exported name" grep -q '"playerName":"Ada"' "$work/out"
check "exported coins" grep -q '"totalCoin":42' "$work/out"
check "save is enciphered on disk" bash -c "test -s '$save_path' && ! grep -q Ada '$save_path'"

printf '{"playerName":"Bea"}' >"$work/second.json"
check "second import" run 0 --import-save "$work/second.json" --data-dir "$data"
check "previous save kept aside" test -s "$save_path.prev"

check "import of a missing file" run 3 --import-save "$work/nothing.json" --data-dir "$data"
printf '{"playerName":' >"$work/broken.json"
check "import of a broken record" run 4 --import-save "$work/broken.json" --data-dir "$data"
check "broken import left the save" run 0 --export-save --data-dir "$data"
check "save still Bea" grep -q '"playerName":"Bea"' "$work/out"

# Broken game data does not start: every error is listed and the status is 1.
cp -r "$CREATOR_LIFE_ASSETS" "$work/broken-assets"
sed -i -e 's/"playerStatsManager": "GameManager"/"playerStatsManager": null/' \
       -e 's/"gameInfoFileName": "GameInfo"/"gameInfoFileName": "..\/..\/escaped"/' "$work/broken-assets/scenes/Apartment/Managers.json"
broken_run() { CREATOR_LIFE_ASSETS="$work/broken-assets" run "$@"; }
check "broken data does not start" broken_run 1 --headless --seconds 1 --data-dir "$work/broken-data"
check "the missing reference is named" grep -q "Apartment/Managers.json: GameManager: GameManager.playerStatsManager: required reference is missing" "$work/err"
check "the escaping save name is named" grep -q "GameDataManager.gameInfoFileName: '../../escaped' is not a plain file name" "$work/err"
check "nothing escaped the data folder" test ! -e "$work/escaped.json"
check "help documents the exit status" bash -c "'$game' --help | grep -q 'Exit status'"

# One process owns a data folder at a time. While a game runs there, a second game, an import and an
# export are refused (the save path is only printed); once the owner is killed the folder is free.
owned="$work/owned"
lock="$owned/creator-life.lock"
"$game" --headless --data-dir "$owned" --seconds 100000 >"$work/owner-out" 2>&1 &
owner=$!
held() {  # the lock file is locked by someone else
  mkdir -p "$owned"
  flock -n -E 75 "$lock" true
  [ $? -eq 75 ]
}
wait_held() { for _ in $(seq 200); do held && return 0; sleep 0.1; done; return 1; }
check "the running game holds the folder's lock" wait_held
check "a second game on the folder is refused" run 5 --headless --frames 1 --data-dir "$owned"
check "it names the folder and the running game" \
  grep -q "another Creator Life (pid $owner) is already running on $owned" "$work/err"
check "the refused game wrote nothing in the log" bash -c "! grep -q 'ran 1 frames' '$owned/creator-life.log'"
printf '{"playerName":"Intruder"}' >"$work/intruder.json"
check "an import beside the running game is refused" run 5 --import-save "$work/intruder.json" --data-dir "$owned"
check "an export beside the running game is refused" run 5 --export-save --data-dir "$owned"
check "the save path is printed beside the running game" run 0 --save-path --data-dir "$owned"
kill -KILL "$owner"
wait "$owner" 2>/dev/null
check "a killed game leaves the folder free" flock -n "$lock" true
check "the next game runs on it" run 0 --headless --frames 1 --data-dir "$owned"
check "the refused import changed nothing" run 0 --export-save --data-dir "$owned"
check "the save holds no imported name" bash -c "! grep -q Intruder '$work/out'"

# Import refuses a record that loading would have to repair, names the key, and leaves the save.
while IFS='|' read -r record key; do
  printf '%s' "$record" >"$work/refused.json"
  check "import refuses $key ($record)" run 4 --import-save "$work/refused.json" --data-dir "$data"
  check "the refusal names $key" grep -qF "\"$key\"" "$work/err"
done <<'CASES'
{"playerInfo":{"foodFillAmount":-5}}|playerInfo.foodFillAmount
{"playerInfo":{"energyFillAmount":3.4e38}}|playerInfo.energyFillAmount
{"currentLevelState":99}|currentLevelState
{"totalCoin":-1}|totalCoin
{"playerName":"a name far longer than the field"}|playerName
{"totalCoin":1,"totalCoin":2}|totalCoin
{"miniGameInfo":{"currentPcFixNumber":1,"currentPcFixNumber":1}}|miniGameInfo.currentPcFixNumber
CASES
check "refused imports left the save" run 0 --export-save --data-dir "$data"
check "save still Bea after the refusals" grep -q '"playerName":"Bea"' "$work/out"

# Export only reads: an unreadable save is reported with status 4, and the folder stays as it was.
snapshot() {  # snapshot FOLDER: names, kinds, modes, sizes and the bytes of every readable file
  # The folder's lock file names whoever holds it last, so it is not part of the saved data.
  (cd "$1" && find . ! -name creator-life.lock -printf '%p %y %m %s %l\n' | sort &&
    find . -type f ! -name creator-life.lock -readable -exec sha256sum {} + | sort)
}
export_only_reads() {  # export_only_reads KIND: makes such a save beside a good .prev, then exports
  local folder="$work/unreadable-$1" file
  rm -rf "$folder"
  mkdir -p "$folder"
  "$game" --import-save "$work/second.json" --data-dir "$folder" >/dev/null 2>&1 || return 1
  file="$folder/$(basename "$save_path")"
  cp "$file" "$file.prev"
  rm -f "$file"
  case "$1" in
    garbage) printf 'not a save at all' >"$file" ;;
    plain-json) printf '{"playerName":"Ada"}' >"$file" ;;
    empty) : >"$file" ;;
    folder) mkdir "$file" ;;
    fifo) mkfifo "$file" ;;
    symlink) ln -s "$file.prev" "$file" ;;
    huge) head -c 3000000 /dev/zero | tr '\0' 'A' >"$file" ;;
    mode-000) cp "$file.prev" "$file" && chmod 000 "$file" ;;
  esac
  local before
  before=$(snapshot "$folder")
  timeout 20 "$game" --export-save --data-dir "$folder" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 4 ] && [ ! -s "$work/out" ] && grep -q "cannot be read" "$work/err" &&
    [ "$(snapshot "$folder")" = "$before" ]
}
kinds="garbage plain-json empty folder fifo symlink huge"
if [ "$(id -u)" -ne 0 ]; then kinds="$kinds mode-000"; fi
for kind in $kinds; do
  check "export of a $kind save exits 4 and changes nothing" export_only_reads "$kind"
done
chmod -R u+rwx "$work" 2>/dev/null

if [ "$failures" -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all program checks passed"

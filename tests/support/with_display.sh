#!/usr/bin/env bash
# Runs a command under a virtual X display of its own and exits with the command's status.
# Xvfb picks a free display number itself (-displayfd), so tests running side by side never race for
# one the way `xvfb-run -a` can. Usage: with_display.sh COMMAND [ARGS...]
set -uo pipefail
command -v Xvfb >/dev/null || { echo "with_display: Xvfb is missing (scripts/setup-deps installs xvfb)" >&2; exit 1; }
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with_display: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
[ -s "$work/display" ] || { echo "with_display: Xvfb gave no display within 10 s" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")" "$@"

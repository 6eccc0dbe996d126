#!/bin/sh
# Draws the fixture scene under a virtual display, then checks the picture.
# Usage: visual_test.sh VISUAL_FIXTURE PICTURE.png
set -eu
fixture=$1
picture=$2
with_display="$(cd "$(dirname "$0")/../support" && pwd)/with_display.sh"
rm -f "$picture"
# Leaks inside the X and GL libraries are not ours to report.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" LIBGL_ALWAYS_SOFTWARE=1 \
    "$with_display" "$fixture" render "$picture"
"$fixture" check "$picture"

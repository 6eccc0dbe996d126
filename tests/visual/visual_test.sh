#!/bin/sh
# Draws the fixture scene under a virtual display, then checks the picture.
# Usage: visual_test.sh VISUAL_FIXTURE PICTURE.png
set -eu
fixture=$1
picture=$2
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed; skipping the visual test"
    exit 77
fi
rm -f "$picture"
# Leaks inside the X and GL libraries are not ours to report.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" LIBGL_ALWAYS_SOFTWARE=1 \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$fixture" render "$picture"
"$fixture" check "$picture"

#!/usr/bin/env bash
# The window on a small screen scaled by 2 (Xvfb at 1024 x 768,
# QT_SCALE_FACTOR=2) whose top 40 pixels a panel keeps: the window, 1234 x 872
# screen pixels at that scale, is moved and made smaller so that it lies
# wholly on the rest of the screen. On a screen where it fits it stays at its
# layout position.
# Usage: scaled_display_test.sh PROGRAM DRIVER
set -uo pipefail
. "$(dirname "$0")/../support/xvfb.sh"
program=$1 driver=$2
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

workdir=$(mktemp -d)
xvfb_pid='' app_pid=''
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT

# start_x W H: an X server of that size; sets DISPLAY.
start_x() {
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null; }
  start_xvfb "$workdir" "$1x$2x24" -noreset || exit 1
  export DISPLAY=$xvfb_display
}

# placed SCALE: starts the program at that scale, prints where its window lies.
placed() {
  QT_SCALE_FACTOR=$1 "$program" > "$workdir/app.log" 2>&1 &
  app_pid=$!
  "$driver" --geometry Ostrelle || { cat "$workdir/app.log"; exit 1; }
  wait "$app_pid"
  app_pid=''
}

failed=0
start_x 1024 768
"$driver" --workarea 0 40 1024 728 || exit 1
geometry=$(placed 2)
read -r x y w h <<< "$geometry"
echo "1024 x 768, panel on the top 40 pixels, scale 2: the window lies at $x,$y, $w x $h"
if [ "$x" -lt 0 ] || [ "$y" -lt 40 ] || [ $((x + w)) -gt 1024 ] || [ $((y + h)) -gt 768 ]; then
  echo "  it is not wholly on the available area 0,40 1024 x 728"
  failed=1
fi
if [ "$w" -lt 1000 ] || [ "$h" -lt 700 ]; then
  echo "  it is smaller than it need be"
  failed=1
fi

# Where it fits it keeps its layout position: 331,158 and 617 x 436, times 2.
start_x 2048 1536
geometry=$(placed 2)
echo "2048 x 1536, scale 2: the window lies at ${geometry// /,}"
[ "$geometry" = "662 316 1234 872" ] || { echo "  expected 662,316 1234 x 872"; failed=1; }

exit "$failed"

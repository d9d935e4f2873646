#!/usr/bin/env bash
# Starts the built program on a real X server (Xvfb), with no offscreen
# platform, drives it with real input, closes it and checks its exit status.
# The display is named with Qt's -display while DISPLAY is unset, among other
# options of Qt's that change nothing the driver sees.
# Usage: real_display_test.sh PROGRAM DRIVER
set -euo pipefail
. "$(dirname "$0")/../support/xvfb.sh"
program=$1 driver=$2
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

workdir=$(mktemp -d)
xvfb_pid='' app_pid=''
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

start_xvfb "$workdir" 1024x768x24 || exit 1
export DISPLAY=$xvfb_display

env -u DISPLAY "$program" -display "$DISPLAY" -name tarnwick --nograb -style=fusion > "$workdir/app.log" 2>&1 &
app_pid=$!

if ! "$driver" Ostrelle; then
  echo "program output:"; cat "$workdir/app.log"
  exit 1
fi

status=0
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid" || status=$?
app_pid=''
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status after its window was closed"
  cat "$workdir/app.log"
  exit 1
fi
echo "real display: started, answered input, closed with status 0"

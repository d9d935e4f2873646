#!/usr/bin/env bash
# A display that does not answer gets one line and status 1, like no display
# at all: one where nothing listens, and an X server that accepts the
# connection but has stopped (Xvfb, suspended). The first is named once in
# DISPLAY and once with -display while DISPLAY is unset.
# Usage: unreachable_display_test.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/../support/xvfb.sh"
program=$1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE

workdir=$(mktemp -d)
xvfb_pid=''
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill -CONT "$xvfb_pid"; kill "$xvfb_pid"; wait "$xvfb_pid"; fi 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT

failed=0
# expect DISPLAY HOW...: runs the program there, with the display named in
# each HOW (DISPLAY or -display); one line naming the display, status 1.
expect() {
  local output status lines how
  for how in "${@:2}"; do
    if [ "$how" = DISPLAY ]; then output=$(DISPLAY=$1 timeout 60 "$program" 2>&1)
    else output=$(env -u DISPLAY timeout 60 "$program" -display "$1" 2>&1); fi
    status=$?
    lines=$(printf '%s\n' "$output" | grep -c .)
    echo "$how $1: status $status, output: $output"
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -qF "\"$1\" does not answer" <<< "$output"; then
      echo "  expected one line saying that \"$1\" does not answer, and status 1"
      failed=1
    fi
  done
}

# Nothing listens: a loopback TCP port (display N is port 6000 + N) that
# refuses connections.
refused=''
for port in $(seq 6100 6199); do
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then refused=$port; break; fi
done
[ -n "$refused" ] || { echo "no free loopback port in 6100-6199"; exit 1; }
expect "127.0.0.1:$((refused - 6000))" DISPLAY -display

# A server that stopped answering: it still accepts, but never replies.
start_xvfb "$workdir" 640x480x24 || exit 1
kill -STOP "$xvfb_pid"
expect "$xvfb_display" DISPLAY

exit "$failed"

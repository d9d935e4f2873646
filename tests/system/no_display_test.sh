#!/usr/bin/env bash
# With no display and no platform chosen, the program says so in one line
# and ends with status 1.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
lines=$(printf '%s\n' "$output" | grep -c .)
echo "status $status, output: $output"
[ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && printf '%s' "$output" | grep -qi 'display'

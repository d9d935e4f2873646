#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine, in a wine prefix of
# its own kept outside the repository (made on first use, about 15 s).
# Usage: wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX=${TARNWICK_WINEPREFIX:-${TARNWICK_CACHE:-$HOME/.cache/tarnwick}/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot --init > /dev/null 2>&1 || true
  wineserver -w
fi
exec wine "$@"

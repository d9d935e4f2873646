#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine, in a wine prefix
# kept outside the repository (made on first use, about 15 s). Wine takes
# the user's locale from LC_ALL and keeps it for its whole session, which
# the programs of one prefix share: each locale gets a prefix of its own, so
# that tests in two locales can run at once.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
cache=${TARNWICK_CACHE:-$HOME/.cache/tarnwick}
export WINEPREFIX=${TARNWICK_WINEPREFIX:-$cache/wine-${LC_ALL:-default}}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init > /dev/null 2>&1 || true
    wineserver -w
  fi
) 9> "$WINEPREFIX.lock"
exec wine "$@"

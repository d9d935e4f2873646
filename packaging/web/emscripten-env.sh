#!/usr/bin/env bash
# Debian's emscripten as this project runs it. Sourced, it sets the
# environment of the shell; run with a command (emscripten-env.sh COMMAND
# ARGS...), it runs that command in it, as a build's compiler launcher.
#
# - EMSDK: Qt reads emscripten's version from $EMSDK/.emscripten, whose
#   EMSCRIPTEN_ROOT leads to a folder with emcc in it. Debian's package has
#   no such folder (its compilers are in /usr/bin): a small one in the
#   cache stands for it.
# - NODE_PATH: emscripten runs Node with acorn from Debian's Node modules.
# - EMSDK_PYTHON: it runs on Debian's Python.
# - EMCC_SKIP_SANITY_CHECK: its cache is read-only, so it cannot record that
#   its sanity check passed and would repeat it (seconds) at every call.
# Without emscripten it fails at once, and makes no folder.
if ! emcc_path=$(command -v emcc); then
  echo "emscripten-env.sh: no emcc (Debian's emscripten package)" >&2
  return 1 2> /dev/null || exit 1
fi
EMSDK=${TARNWICK_CACHE:-$HOME/.cache/tarnwick}/emsdk
mkdir -p "$EMSDK/bin"
ln -sf "$emcc_path" "$EMSDK/bin/emcc"
echo "EMSCRIPTEN_ROOT = 'bin'" > "$EMSDK/.emscripten"
export EMSDK NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 EMCC_SKIP_SANITY_CHECK=1
if [ "${BASH_SOURCE[0]}" = "$0" ] && [ $# -gt 0 ]; then exec "$@"; fi

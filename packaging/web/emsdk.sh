#!/bin/sh
# Prints the folder that EMSDK names for Qt, making it first: Qt looks for
# $EMSDK/.emscripten, whose EMSCRIPTEN_ROOT leads to a folder with emcc in
# it. Debian's emscripten keeps its compilers in /usr/bin.
set -eu
folder=${TARNWICK_CACHE:-$HOME/.cache/tarnwick}/emsdk
mkdir -p "$folder/bin"
ln -sf "$(command -v emcc)" "$folder/bin/emcc"
echo "EMSCRIPTEN_ROOT = 'bin'" > "$folder/.emscripten"
echo "$folder"

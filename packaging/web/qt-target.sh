# Sourced by ../cross-qt.sh: Qt for WebAssembly, built with Debian's
# emscripten in the environment that emscripten-env.sh gives it.
name=wasm
prefix_variable=TARNWICK_QT_WASM
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# shellcheck source=emscripten-env.sh
. "$(dirname "${BASH_SOURCE[0]}")/emscripten-env.sh"
# The first line, read with sed to the end: head would leave emcc writing
# into a closed pipe, and its error would fail the script (pipefail).
compiler_version=$(emcc --version | sed -n 1p)

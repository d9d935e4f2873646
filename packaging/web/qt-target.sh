# Sourced by ../cross-qt.sh: Qt for WebAssembly, built with Debian's
# emscripten. Qt reads the compiler's version from an emsdk-like folder
# named by EMSDK, which Debian's package does not have: a small one in the
# cache stands for it (see emsdk.sh).
name=wasm
prefix_variable=TARNWICK_QT_WASM
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
export EMSDK
EMSDK=$("$(dirname "${BASH_SOURCE[0]}")/emsdk.sh")
# Debian's emscripten finds its JavaScript modules (acorn) there, and runs
# on Debian's Python. Its cache is read-only, so it cannot record that its
# sanity check passed and would repeat it (seconds) at every compiler call.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 EMCC_SKIP_SANITY_CHECK=1
# The first line, read with sed to the end: head would leave emcc writing
# into a closed pipe, and its error would fail the script (pipefail).
compiler_version=$(emcc --version | sed -n 1p)

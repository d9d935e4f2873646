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

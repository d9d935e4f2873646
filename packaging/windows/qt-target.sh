# Sourced by ../cross-qt.sh: Qt for 64-bit Windows, built with Debian's
# MinGW-w64 compilers.
name=mingw64
prefix_variable=TARNWICK_QT_WIN
toolchain=$(dirname "${BASH_SOURCE[0]}")/mingw-w64-x86_64.cmake

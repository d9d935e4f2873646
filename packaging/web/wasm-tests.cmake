# Building the test programs for WebAssembly with Debian's emscripten, to
# run under Node (make test-web-suites). Each program is a .js file beside
# its .wasm; ctest starts it with Node.

# Where Node has fetch (Node 18 on), the generated JavaScript takes it for a
# browser's and fetches the .wasm file as from a web server, which fails;
# without it, it reads the file. Set before Emscripten's own file, which
# would name plain Node.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch CACHE STRING "How the host runs the target's programs")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emcc runs in the environment Debian's emscripten needs
# (emscripten-env.sh), whoever starts the build.
set(tarnwick_emcc_environment ${CMAKE_CURRENT_LIST_DIR}/emscripten-env.sh)
set(CMAKE_C_COMPILER_LAUNCHER ${tarnwick_emcc_environment})
set(CMAKE_CXX_COMPILER_LAUNCHER ${tarnwick_emcc_environment})
set(CMAKE_C_LINKER_LAUNCHER ${tarnwick_emcc_environment})
set(CMAKE_CXX_LINKER_LAUNCHER ${tarnwick_emcc_environment})

# The example reader reports a damaged file by throwing, and GoogleTest
# catches what a test throws: emscripten catches C++ exceptions only when
# compiled and linked with catching on.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -sDISABLE_EXCEPTION_CATCHING=0")
# ALLOW_MEMORY_GROWTH: memory grows as a test needs it, beyond the fixed
# 16 MB otherwise. NODERAWFS: the programs open files through Node, so the
# known population is read from the source tree as in every other build.
# EXIT_RUNTIME: the program's exit status becomes Node's, so ctest sees a
# failure. PRINTF_LONG_DOUBLE: printf writes a long double in full, not as
# its nearest double (the number format's test reads exact expansions).
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sDISABLE_EXCEPTION_CATCHING=0 -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sPRINTF_LONG_DOUBLE=1")

# Qt's targets add link options of their own, made for its web page's
# loader: MODULARIZE, with which Node would load a test program without
# running it (and pass), and exception catching off. What ends the link
# line overrides them.
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "-sMODULARIZE=0 -sDISABLE_EXCEPTION_CATCHING=0")

# GoogleTest is built from Debian's source (package googletest); Emscripten
# does not search /usr on its own.
set(TARNWICK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source")

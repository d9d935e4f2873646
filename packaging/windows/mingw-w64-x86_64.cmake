# Cross compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARNWICK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${TARNWICK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARNWICK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER  ${TARNWICK_MINGW}-windres)
find_program(CMAKE_AR     ${TARNWICK_MINGW}-gcc-ar-posix REQUIRED)
find_program(CMAKE_RANLIB ${TARNWICK_MINGW}-gcc-ranlib-posix REQUIRED)

# The target's headers and libraries are in the folder named for it beside
# the compiler's bin folder.
find_program(TARNWICK_MINGW_COMPILER ${CMAKE_CXX_COMPILER} REQUIRED)
get_filename_component(compiler_bin ${TARNWICK_MINGW_COMPILER} DIRECTORY)
get_filename_component(compiler_prefix ${compiler_bin} DIRECTORY)
set(CMAKE_FIND_ROOT_PATH ${compiler_prefix}/${TARNWICK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Cross compiling the model for 64-bit ARM Linux with Debian's
# g++-aarch64-linux-gnu; its programs run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(TARNWICK_TARGET aarch64-linux-gnu)
set(CMAKE_C_COMPILER   ${TARNWICK_TARGET}-gcc)
set(CMAKE_CXX_COMPILER ${TARNWICK_TARGET}-g++)

# The target's headers and libraries are in the folder named for it beside
# the compiler's bin folder.
find_program(TARNWICK_TARGET_COMPILER ${CMAKE_CXX_COMPILER} REQUIRED)
get_filename_component(compiler_bin ${TARNWICK_TARGET_COMPILER} DIRECTORY)
get_filename_component(compiler_prefix ${compiler_bin} DIRECTORY)
set(CMAKE_FIND_ROOT_PATH ${compiler_prefix}/${TARNWICK_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${CMAKE_FIND_ROOT_PATH} CACHE STRING "How the host runs the target's programs")

# Windows x86-64, cross-built with MinGW-w64 against the static Qt that
# packaging/cross-qt.sh windows makes: one tarnwick.exe that needs nothing
# but Windows' own DLLs.

# printf and its family format long double with MinGW's own conforming
# code; the system's C library knows only 64-bit doubles.
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)
# The C++ runtime and the thread library are linked in.
add_link_options(-static)

# Windows has no Liberation Sans: the program brings it in its resources.
include(${CMAKE_CURRENT_LIST_DIR}/../bundled-fonts.cmake)

# The platform plugins linked into a program: the Windows one, and the
# offscreen one for runs without a window (the tests, QT_QPA_PLATFORM=offscreen).
function(tarnwick_windows_plugins target)
  qt_import_plugins(${target} INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QOffscreenIntegrationPlugin)
endfunction()

# The program carries its icon and version as Windows resources, compiled
# by windres apart from the C++ sources, whose options it does not take.
find_program(ICOTOOL icotool REQUIRED)

# The zip: the program at the top of one folder, with the README and the
# licence texts of everything built into it. `pngs` are the icon's sizes
# rendered from its SVG, the largest last.
function(tarnwick_windows_program target pngs)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  tarnwick_windows_plugins(${target})
  # One .ico of every size: the small ones as bitmaps, the largest kept as
  # PNG, as Windows reads it since Vista.
  set(TARNWICK_ICO ${CMAKE_CURRENT_BINARY_DIR}/tarnwick.ico)
  list(POP_BACK pngs largest)
  add_custom_command(OUTPUT ${TARNWICK_ICO}
                     COMMAND ${ICOTOOL} --create --output=${TARNWICK_ICO} ${pngs} --raw=${largest}
                     DEPENDS ${pngs} ${largest} VERBATIM)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/tarnwick.rc)
  set(resources ${CMAKE_CURRENT_BINARY_DIR}/tarnwick_resources.o)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/tarnwick.rc.in ${rc} @ONLY)
  add_custom_command(OUTPUT ${resources}
                     COMMAND ${CMAKE_RC_COMPILER} --output-format=coff --input=${rc} --output=${resources}
                     DEPENDS ${rc} ${TARNWICK_ICO} VERBATIM)
  target_sources(${target} PRIVATE ${resources})
  set_source_files_properties(${resources} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
  install(TARGETS ${target} RUNTIME DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION docs FILES_MATCHING PATTERN "*.png")
  if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licences RENAME Tarnwick-LICENSE.txt)
  endif()
  install(DIRECTORY ${QT6_INSTALL_PREFIX}/share/tarnwick/ DESTINATION licences/Qt)
  tarnwick_install_font_licence(licences)
  find_file(TARNWICK_MINGW_COPYRIGHT copyright PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
            PATH_SUFFIXES share/doc/mingw-w64-x86-64-dev NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  install(FILES ${TARNWICK_MINGW_COPYRIGHT} DESTINATION licences RENAME MinGW-w64-runtime-copyright.txt)
endfunction()

# The program as a web page (`make web`): built with Debian's emscripten
# against the static Qt for WebAssembly that ../cross-qt.sh web makes, and
# installed as one folder of static files: the page (tarnwick.html), the
# program (tarnwick.js, tarnwick.wasm, and each compressed beforehand), the
# help page and the licences.

# The helpers of Qt's own toolchain file for WebAssembly, which this build
# does without (it takes emscripten's directly): qt_add_executable compares
# emscripten's version with Qt's through them.
include(${Qt6_DIR}/QtPublicWasmToolchainHelpers.cmake)

# Exceptions are thrown and caught as on the desktop (TApplication::notify
# reports one that escapes an event handler).
add_compile_options(-fexceptions)
add_link_options(-fexceptions "SHELL:-s DISABLE_EXCEPTION_CATCHING=0" "SHELL:-s ALLOW_MEMORY_GROWTH=1")
# The linked program optimised for size (after the build type's -O3, which
# the program's own code is compiled with): 0.7 MB smaller, a scroll-bar
# step no slower. -Oz is 0.1 MB smaller still, but made a step slower.
add_link_options(-Os)
# For a profile of the page (tests/web/profile.mjs): the program's
# functions keep their names in the wasm, which makes it larger.
option(TARNWICK_WEB_PROFILING "Link the page's program with its functions' names" OFF)
if(TARNWICK_WEB_PROFILING)
  add_link_options(--profiling-funcs)
endif()
# No asyncify (-sASYNCIFY), which Qt's nested event loops need
# (QDialog::exec): in the browser the program's message boxes do not wait,
# and the browser has file dialogs of its own. It would cost 44% more code
# and half a second before the window shows (README, "Tarnwick in the browser").

# The host's files that go into the page (the fonts, Debian's copyright
# files) are under the prefix that emscripten is installed in: the
# toolchain's own prefixes are the target's.
find_program(TARNWICK_EMCC emcc REQUIRED)
get_filename_component(emcc_bin ${TARNWICK_EMCC} DIRECTORY)
get_filename_component(TARNWICK_HOST_PREFIX ${emcc_bin} DIRECTORY)

# Qt for WebAssembly, as patched here (qt-patches/0005), has no fonts of
# its own: the program brings Liberation Sans in its resources,
include(${CMAKE_CURRENT_LIST_DIR}/../bundled-fonts.cmake)
# and the desktop's font on Linux, in which the tooltips, menus and message
# boxes are (page_window.cpp) and which stands in for glyphs that a font
# lacks: Debian's DejaVu Sans, regular and bold, from fonts-dejavu-core.
find_path(TARNWICK_POPUP_FONT_DIR DejaVuSans.ttf PATHS ${TARNWICK_HOST_PREFIX}
          PATH_SUFFIXES share/fonts/truetype/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(TARNWICK_POPUP_FONTS ${TARNWICK_POPUP_FONT_DIR}/DejaVuSans.ttf ${TARNWICK_POPUP_FONT_DIR}/DejaVuSans-Bold.ttf)
find_file(TARNWICK_POPUP_FONT_COPYRIGHT copyright PATHS ${TARNWICK_HOST_PREFIX}
          PATH_SUFFIXES share/doc/fonts-dejavu-core NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# The folder of the page. `pngs` are the icon's sizes rendered from its
# SVG; one of them is the page's icon.
function(tarnwick_web_program target pngs)
  # The page writes an example named in its address into the program's
  # file system and starts the program itself, with that file's path.
  set_target_properties(${target} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS "FS,callMain")
  # Qt, built without exceptions, turns catching them off in the link
  # options it gives its programs, after the program's own: a flag among the
  # libraries ends the link line and has the last word.
  target_link_libraries(${target} PRIVATE -sDISABLE_EXCEPTION_CATCHING=0)
  install(FILES $<TARGET_FILE:${target}> $<TARGET_FILE_DIR:${target}>/${target}.wasm DESTINATION .)
  # The program's two large files compressed beforehand, beside them, for a
  # server that sends file.br or file.gz in place of the file to a browser
  # that takes that encoding: compressed once, as hard as the format allows,
  # rather than by the server at each request.
  find_program(TARNWICK_GZIP gzip REQUIRED)
  find_program(TARNWICK_BROTLI brotli REQUIRED)
  foreach(file $<TARGET_FILE_NAME:${target}> ${target}.wasm)
    add_custom_command(TARGET ${target} POST_BUILD WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
                       COMMAND ${TARNWICK_GZIP} -9 -n -k -f ${file}
                       COMMAND ${TARNWICK_BROTLI} -q 11 -f -o ${file}.br ${file} VERBATIM)
    install(FILES $<TARGET_FILE_DIR:${target}>/${file}.gz $<TARGET_FILE_DIR:${target}>/${file}.br DESTINATION .)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/web/tarnwick.html DESTINATION .)
  # The program's help pages (help.html and each language's), with what a
  # browser needs more: its encoding, and a width to read it at.
  file(GLOB help_sources ${PROJECT_SOURCE_DIR}/src/ui/explain/help/help*.html)
  foreach(help_source IN LISTS help_sources)
    get_filename_component(help_name ${help_source} NAME)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${help_source})
    file(READ ${help_source} help)
    string(FIND "${help}" "<head>" head)
    if(head EQUAL -1)
      message(FATAL_ERROR "${help_source} has no <head>")
    endif()
    string(REPLACE "<head>" "<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<style>body { max-width: 46em; margin: 1em auto; padding: 0 1em; line-height: 1.45; }</style>" help "${help}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${help_name} "${help}")
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${help_name} DESTINATION .)
  endforeach()
  list(FILTER pngs INCLUDE REGEX "/64x64/")
  install(FILES ${pngs} DESTINATION .)

  # The licence texts of everything built into the program: Qt and the
  # code built into it, the fonts, and emscripten's C and C++ runtime.
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licences RENAME Tarnwick-LICENSE.txt)
  install(DIRECTORY ${QT6_INSTALL_PREFIX}/share/tarnwick/ DESTINATION licences/Qt)
  tarnwick_install_font_licence(licences)
  install(FILES ${TARNWICK_POPUP_FONT_COPYRIGHT} DESTINATION licences RENAME DejaVu-fonts-copyright.txt)
  find_file(TARNWICK_EMSCRIPTEN_COPYRIGHT copyright PATHS ${TARNWICK_HOST_PREFIX}
            PATH_SUFFIXES share/doc/emscripten NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  install(FILES ${TARNWICK_EMSCRIPTEN_COPYRIGHT} DESTINATION licences RENAME Emscripten-runtime-copyright.txt)
endfunction()

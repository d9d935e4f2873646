# Liberation Sans for systems that have no font with the layout's metrics
# (Windows, the browser): the program brings its four faces in its
# resources (see AddBundledFonts, and src/ui/CMakeLists.txt, which builds
# TARNWICK_BUNDLED_FONTS in when it is set), and their Debian copyright goes
# with the program (tarnwick_install_font_licence).
#
# The fonts are the build machine's, from Debian's fonts-liberation2: a
# cross build looks for them under the host's prefixes, not in the target's
# root. TARNWICK_HOST_PREFIX names one more such prefix where the toolchain's
# own list has none of the host's (emscripten's lists only "/").
find_path(TARNWICK_FONT_DIR LiberationSans-Regular.ttf PATHS ${CMAKE_SYSTEM_PREFIX_PATH} ${TARNWICK_HOST_PREFIX}
          PATH_SUFFIXES share/fonts/truetype/liberation2 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(TARNWICK_BUNDLED_FONTS
    ${TARNWICK_FONT_DIR}/LiberationSans-Regular.ttf ${TARNWICK_FONT_DIR}/LiberationSans-Bold.ttf
    ${TARNWICK_FONT_DIR}/LiberationSans-Italic.ttf ${TARNWICK_FONT_DIR}/LiberationSans-BoldItalic.ttf)
find_file(TARNWICK_FONT_COPYRIGHT copyright PATHS ${CMAKE_SYSTEM_PREFIX_PATH} ${TARNWICK_HOST_PREFIX}
          PATH_SUFFIXES share/doc/fonts-liberation2 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Installs the fonts' copyright into the folder `destination` of the package.
function(tarnwick_install_font_licence destination)
  install(FILES ${TARNWICK_FONT_COPYRIGHT} DESTINATION ${destination} RENAME Liberation-fonts-copyright.txt)
endfunction()

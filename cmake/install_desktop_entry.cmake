# Run by `cmake --install`: writes the menu entry straight into the install, since it names the program by the full
# path that it is installed at, and leaves the build folder as it was (an install may run as another user).
file(READ ${BRIM_DESKTOP_ENTRY} template)
string(CONFIGURE "${template}" entry @ONLY)
set(file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${BRIM_DESKTOP_ENTRY_FOLDER}/${BRIM_APPLICATION_ID}.desktop")
message(STATUS "Installing: ${file}")
file(WRITE ${file} "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${file})

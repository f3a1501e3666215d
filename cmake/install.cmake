# `cmake --install` lays the game out as a Debian desktop's games are, under any prefix and with DESTDIR honoured: the
# program in games/, its data in share/games/brimtower/, a menu entry, icons, AppStream metadata and a manual page.
include(GNUInstallDirs)
set(BRIM_INSTALL_GAMES_DIR games CACHE STRING "Where the program goes, under the prefix")
set(BRIM_INSTALL_GAME_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/brimtower CACHE STRING
    "Where the game's data goes, under the prefix")
set(BRIM_APPLICATION_ID com.torvexa.brimtower)

# The installed program finds its data from its own folder, so the prefix can change until it is installed.
file(RELATIVE_PATH installed_data /${BRIM_INSTALL_GAMES_DIR} /${BRIM_INSTALL_GAME_DATA_DIR})
set_source_files_properties(platform/desktop/folders.cpp PROPERTIES COMPILE_DEFINITIONS
                            "BRIM_INSTALLED_DATA=\"${installed_data}\"")

install(TARGETS brimtower RUNTIME DESTINATION ${BRIM_INSTALL_GAMES_DIR})
install(DIRECTORY data/ DESTINATION ${BRIM_INSTALL_GAME_DATA_DIR} PATTERN *.md EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/Dosis-ExtraBold.otf DESTINATION ${BRIM_INSTALL_GAME_DATA_DIR})

# The menu entry names the program by its full path, which is known only once the prefix is.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
install(CODE "
  set(BRIM_APPLICATION_ID ${BRIM_APPLICATION_ID})
  set(BRIM_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${BRIM_INSTALL_GAMES_DIR}/brimtower\")
  set(BRIM_DESKTOP_ENTRY ${packaging}/brimtower.desktop.in)
  set(BRIM_DESKTOP_ENTRY_FOLDER ${CMAKE_INSTALL_DATADIR}/applications)")
install(SCRIPT cmake/install_desktop_entry.cmake)

configure_file(${packaging}/brimtower.metainfo.xml.in ${PROJECT_BINARY_DIR}/packaging/${BRIM_APPLICATION_ID}.metainfo.xml
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${BRIM_APPLICATION_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${packaging}/brimtower.6.in ${PROJECT_BINARY_DIR}/packaging/brimtower.6 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/brimtower.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icon is drawn once as SVG, which the window shows too; the sizes that menus ask for are rendered from it.
set(icon_art ${PROJECT_SOURCE_DIR}/data/art/icons/game.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icons_folder ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_art} DESTINATION ${icons_folder}/scalable/apps RENAME ${BRIM_APPLICATION_ID}.svg)
set(icons)
foreach(size 16 22 24 32 48 64 128 256)
  set(icon ${PROJECT_BINARY_DIR}/packaging/icons/${size}/${BRIM_APPLICATION_ID}.png)
  add_custom_command(OUTPUT ${icon} COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/icons/${size}
                     COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${icon_art}
                     DEPENDS ${icon_art} VERBATIM)
  install(FILES ${icon} DESTINATION ${icons_folder}/${size}x${size}/apps)
  list(APPEND icons ${icon})
endforeach()
add_custom_target(icons DEPENDS ${icons})
# So that the game, once built, can always be installed.
add_dependencies(brimtower icons)

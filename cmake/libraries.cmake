# What every layer may use. These work from headers alone, so the game cross-compiles without foreign packages.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)

# What only platform/desktop may use.
if(BRIM_DESKTOP)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2 alsa)
  add_library(desktop_libraries INTERFACE)
  target_link_libraries(desktop_libraries INTERFACE $<LINK_ONLY:PkgConfig::DESKTOP>)
  list(TRANSFORM DESKTOP_INCLUDE_DIRS PREPEND "-isystem" OUTPUT_VARIABLE desktop_includes)
  file(GLOB_RECURSE desktop_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/desktop/*.cpp)
  set_source_files_properties(${desktop_sources} PROPERTIES COMPILE_OPTIONS "${desktop_includes}")
endif()

# The programs look for the font beside themselves.
find_file(GAME_FONT Dosis-ExtraBold.otf REQUIRED NO_CMAKE_FIND_ROOT_PATH
          PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/dosis dosis OTF)
configure_file(${GAME_FONT} ${PROJECT_BINARY_DIR}/Dosis-ExtraBold.otf COPYONLY)

# Windows: its own files and folders, fonts from the system's fonts folder then the game's own,
# and a desktop's lasting files. Cross-built here, and tested under Wine.
set(ZUMBRA_FILES_FOLDER windows)
set(ZUMBRA_EDGE_FOLDERS windows desktop)
set(ZUMBRA_SDL_EDGE_FOLDERS windows desktop)
set(ZUMBRA_EDGE_LIBRARIES shell32 ole32 winhttp)
# The game's own fonts in data/fonts, where the system may lack the faces the layout names.
set(ZUMBRA_BUNDLED_FONTS ON)
# make package: a Debian package of the install.
set(ZUMBRA_DEBIAN_PACKAGE OFF)
set(ZUMBRA_POSIX_SHELL OFF)
# One folder, wherever it is put: the program, its libraries and "data" beside them; the rest of a
# Windows install (zip and installer) is made in dist/windows.
set(ZUMBRA_INSTALL_GAMESDIR .)
set(ZUMBRA_INSTALL_DATADIR data)
set(ZUMBRA_DIST_FOLDER windows)
set(ZUMBRA_MUSIC_IN_DATA ON)

# The compiler's own runtimes go into each program: beside the system's, it needs only the DLLs of
# the libraries (scripts/windows-deps), whatever Windows it runs on.
add_link_options(-static)
# Without a Windows machine, the tests run under Wine (scripts/wine-run), finding those DLLs where
# they were built; each lists its cases when ctest starts, not while it is built.
if(CMAKE_CROSSCOMPILING)
  get_target_property(sdl_configurations SDL2::SDL2 IMPORTED_CONFIGURATIONS)
  list(GET sdl_configurations 0 sdl_configuration)
  get_target_property(sdl_dll SDL2::SDL2 IMPORTED_LOCATION_${sdl_configuration})
  get_filename_component(ZUMBRA_DLL_DIR ${sdl_dll} DIRECTORY)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run ${ZUMBRA_DLL_DIR})
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

# The program carries its icon, its version and its manifest (dist/windows).
function(zumbra_system_program target)
  target_link_libraries(${target} PRIVATE zumbra_windows_resources)
endfunction()

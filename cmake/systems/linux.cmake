# Linux: a desktop with POSIX files, fonts found through fontconfig, and SDL's posix signals.
set(ZUMBRA_FILES_FOLDER posix)                      # src/records, the tests: files the POSIX way
set(ZUMBRA_EDGE_FOLDERS posix fontconfig desktop curl)  # src/platform
set(ZUMBRA_SDL_EDGE_FOLDERS posix desktop)          # src/platform/sdl
find_package(Fontconfig REQUIRED)
# The game's link to an online records table (--online) posts through libcurl.
find_package(CURL REQUIRED)
set(ZUMBRA_EDGE_LIBRARIES Fontconfig::Fontconfig CURL::libcurl)
# The checks that need a POSIX shell and its tools, symbolic links and a preloaded library.
# The game's own fonts in data/fonts, where the system may lack the faces the layout names.
set(ZUMBRA_BUNDLED_FONTS OFF)
# make package: a Debian package of the install.
set(ZUMBRA_DEBIAN_PACKAGE ON)
set(ZUMBRA_POSIX_SHELL ON)
# The online records table's server runs on a Linux host.
set(ZUMBRA_SERVER_SYSTEM ON)

# Debian's layout for games: the program in <prefix>/games, its data in <prefix>/share/games/zumbra3;
# the icons, the desktop entry and the manual page beside them (dist/).
set(ZUMBRA_INSTALL_GAMESDIR games)
set(ZUMBRA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/zumbra3)
set(ZUMBRA_DIST_FOLDER "")
# The tune as a WAVE file, which the game plays as it is.
set(ZUMBRA_MUSIC_IN_DATA ON)

# The program as it is.
function(zumbra_system_program target)
endfunction()

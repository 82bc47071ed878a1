# The browser: POSIX files in the page's memory, kept in its storage; no fonts of the system's (the
# game brings its own); SDL's port waits for the page.
set(ZUMBRA_FILES_FOLDER posix)
set(ZUMBRA_EDGE_FOLDERS posix web)
set(ZUMBRA_SDL_EDGE_FOLDERS web)
set(ZUMBRA_EDGE_LIBRARIES)
# The game's own fonts in data/fonts, where the system may lack the faces the layout names.
set(ZUMBRA_BUNDLED_FONTS ON)
# make package: a Debian package of the install.
set(ZUMBRA_DEBIAN_PACKAGE OFF)
set(ZUMBRA_POSIX_SHELL OFF)
# The page, the program and its packed data in one folder, the data unpacking as /data beside /;
# the page itself is made in dist/web.
set(ZUMBRA_INSTALL_GAMESDIR .)
set(ZUMBRA_INSTALL_DATADIR data)
set(ZUMBRA_DIST_FOLDER web)
# A page downloads its data: the tune goes as the program that composes it (zumbra3-music, 26 KB
# over the wire), which the page runs while the rest downloads and puts into the data as the WAVE
# file.
set(ZUMBRA_MUSIC_IN_DATA OFF)

# C++ exceptions (the game's error boxes) through JavaScript's, which Asyncify (the game's own
# loops, below) can unwind through. Filling and copying memory are single instructions (bulk
# memory; every browser since 2021), where WebAssembly without them loops over the bytes: the
# tune's composer clears and copies hundreds of megabytes.
add_compile_options(-fexceptions -mbulk-memory)
add_link_options(-fexceptions -mbulk-memory)

# In the browser: zumbra3.js and zumbra3.wasm, which the page of dist/web loads with the packed
# data. The game's loops stay as they are: Asyncify lets each wait for input hand the page back to
# the browser and come back where it was, however deeply the loops are nested. Only the game's own
# code can be on the stack while it waits (dist/web/asyncify-only.json: all of namespace zumbra,
# main and the std::function calls between them; the libraries never wait, and SDL is told not to
# by the backend), which keeps the libraries' code as it is: 0.09 MB less to download. Ending the
# game ends the program, so that the page can say so.
function(zumbra_system_program target)
  set_target_properties(${target} PROPERTIES SUFFIX .js)
  target_link_options(${target} PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
                      -sASYNCIFY_ONLY=@${PROJECT_SOURCE_DIR}/dist/web/asyncify-only.json -sALLOW_MEMORY_GROWTH
                      -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM -lidbfs.js -sEXIT_RUNTIME -sENVIRONMENT=web
                      # SDL's sound calls helpers of Emscripten's that its own SDL port links in; their
                      # names start with "$", which the file keeps from the shell.
                      @${PROJECT_SOURCE_DIR}/dist/web/sdl-helpers.rsp
                      --pre-js ${PROJECT_SOURCE_DIR}/dist/web/records-storage.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/dist/web/records-storage.js
                                                        ${PROJECT_SOURCE_DIR}/dist/web/sdl-helpers.rsp
                                                        ${PROJECT_SOURCE_DIR}/dist/web/asyncify-only.json)
endfunction()

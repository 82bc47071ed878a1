# The Windows game as a player gets it, under Wine: the installer that dist.windows_package made
# installs silently into a fresh prefix, the game starts from its Start menu shortcut, is played to
# a new record in the player's %APPDATA% and in the online table its settings file names, ends
# with "[", and the uninstaller takes it away and leaves the records. The menu's screenshot is
# kept in screenshots/windows-menu.png.
# The online table the installed game sends its record to: the server of the build for this
# machine that made the asset tools.
get_filename_component(host_build ${ZUMBRA_HOST_TOOLS} DIRECTORY)
find_program(ZUMBRA_WINE NAMES wine64 wine PATHS /usr/lib/wine DOC "Wine's loader, which runs the Windows build's programs")
if(ZUMBRA_WINE)
  add_test(NAME e2e.windows_install
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_install.sh
                   ${CMAKE_BINARY_DIR}/zumbra3-${PROJECT_VERSION}-setup.exe ${ZUMBRA_WINE} ${CMAKE_BINARY_DIR}/screenshots
                   ${host_build}/zumbra3-server
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(e2e.windows_install PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE FIXTURES_REQUIRED windows_package)
  # The session's end (logging off) and closing the window from the window manager end the game
  # with status 0, as SIGTERM and closing the window end the Linux game.
  add_test(NAME e2e.windows_end_session
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_end_session.sh ${CMAKE_CROSSCOMPILING_EMULATOR}
                   $<TARGET_FILE:zumbra3> ${ZUMBRA_WINE}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(e2e.windows_end_session PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()

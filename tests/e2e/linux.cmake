# The Linux program's end-to-end tests. Those that need the keyboard and the pointer run alone.
# The sanitizer build runs none of them: what they add to its unit tests and scenarios, which go
# through the same code, is the window system and X's client libraries, which the sanitizers do
# not see into.
if(ZUMBRA_SANITIZE)
  return()
endif()
function(add_e2e_test name timeout serial)
  add_test(NAME e2e.${name} COMMAND ${ARGN} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(e2e.${name} PROPERTIES TIMEOUT ${timeout} RUN_SERIAL ${serial} LABELS e2e)
endfunction()

# Started, found by its caption, ended with "[".
add_e2e_test(quit_key 150 TRUE ${CMAKE_CURRENT_SOURCE_DIR}/quit_key.sh $<TARGET_FILE:zumbra3>)

# Clicked through the menu, the help screen and into play, with screenshots left in the build tree.
add_e2e_test(screens 180 TRUE ${CMAKE_CURRENT_SOURCE_DIR}/screens.sh $<TARGET_FILE:zumbra3>
             ${CMAKE_BINARY_DIR}/screenshots)

# Started without a desktop, the game ends with a message instead of running on unseen.
add_e2e_test(no_display 60 FALSE ${CMAKE_CURRENT_SOURCE_DIR}/no_display.sh $<TARGET_FILE:zumbra3>)

# Full screen on a wide desktop: the pointer stays on the picture, out of the black bars.
add_e2e_test(pointer_bars 120 TRUE ${CMAKE_CURRENT_SOURCE_DIR}/pointer_bars.sh $<TARGET_FILE:zumbra3>)

# One SIGTERM or one SIGHUP ends the game with status 0, even with the error box of a failed
# loading open, and a recording made meanwhile keeps its last lines.
add_e2e_test(quit_signal 300 TRUE ${CMAKE_CURRENT_SOURCE_DIR}/quit_signal.sh $<TARGET_FILE:zumbra3>
             ${CMAKE_BINARY_DIR}/data)

# The game as a player gets it: installed into a scratch prefix, started by its desktop entry from
# elsewhere with a fresh home, played with the mouse to a new record (ten zumbras must get away,
# which takes minutes) and recorded with --record, then uninstalled; the recording replays headless
# to the same final state and the same records file.
add_e2e_test(install 600 TRUE ${CMAKE_CURRENT_SOURCE_DIR}/install.sh ${CMAKE_BINARY_DIR})

# --online against the online table's server of this build: a record made by play appears in the
# online table; with the server stopped, a second record stays in the local table and the game
# ends at once and cleanly. Two whole games: minutes.
if(ZUMBRA_SERVER)
  add_e2e_test(online 900 TRUE ${CMAKE_CURRENT_SOURCE_DIR}/online.sh ${CMAKE_BINARY_DIR})
endif()

# --replay: a recording shown in its own window; Esc stops it, and nothing of the player's is written.
add_e2e_test(replay_window 60 TRUE ${CMAKE_CURRENT_SOURCE_DIR}/replay_window.sh $<TARGET_FILE:zumbra3>
             ${CMAKE_CURRENT_SOURCE_DIR}/short_game.zs)

# Two starts of the game read clocks as far apart as the starts, so each plays a game of its own.
add_e2e_test(start_clock 60 FALSE ${CMAKE_CURRENT_SOURCE_DIR}/start_clock.sh $<TARGET_FILE:zumbra3>)

# The share of a core the real game takes while the player does nothing, over 3 s of each case,
# kept in build/idle-cost.txt: at most 20 % (60 % in play, which draws) where it takes a few, so that a loop
# that spins instead of waiting fails, however busy the machine (the share is the game's own
# processor time). `scripts/idle-cost` alone measures longer and prints the figures to read.
add_e2e_test(idle_cost 240 TRUE bash -o pipefail -c "IDLE_SECONDS=3 IDLE_MAX=20 \"$0\" \"$1\" | tee \"$2\""
             ${PROJECT_SOURCE_DIR}/scripts/idle-cost $<TARGET_FILE:zumbra3> ${CMAKE_BINARY_DIR}/idle-cost.txt)

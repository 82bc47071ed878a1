# The system the build is for, and what it takes: one file each in systems/ (linux, windows,
# web) says which edge folders, libraries and options. The folders' CMakeLists.txt list what all
# systems share and use these choices, without branching on the system themselves.
if(WIN32)
  set(ZUMBRA_SYSTEM windows)
elseif(EMSCRIPTEN)
  set(ZUMBRA_SYSTEM web)
else()
  set(ZUMBRA_SYSTEM linux)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/systems/${ZUMBRA_SYSTEM}.cmake)

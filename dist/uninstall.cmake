# cmake -P uninstall.cmake MANIFEST: removes every file an install listed in MANIFEST, then the
# game's own folders that this leaves empty. Each player's records live in their home, and stay.
if(NOT CMAKE_ARGV3 OR NOT EXISTS "${CMAKE_ARGV3}")
  message(FATAL_ERROR "uninstall: no install to undo (${CMAKE_ARGV3} is missing)")
endif()
file(STRINGS "${CMAKE_ARGV3}" installed)
set(folders)
foreach(file IN LISTS installed)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  # The game's data and documents folders are the game's alone.
  get_filename_component(folder "${file}" DIRECTORY)
  while(folder MATCHES "/share/(games|doc)/zumbra3(/.*)?$")
    list(APPEND folders "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
# Deepest first, so that a folder is empty by the time its turn comes.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  file(GLOB left "${folder}/*" "${folder}/.*")
  if(IS_DIRECTORY "${folder}" AND NOT left)
    file(REMOVE_RECURSE "${folder}")  # empty, so nothing but itself
  endif()
endforeach()
file(REMOVE "${CMAKE_ARGV3}")

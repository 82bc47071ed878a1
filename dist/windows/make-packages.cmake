# cmake -D BUILD=... -D OUT=... -D VERSION=... -D MAKENSIS=... -D ZIP=... -D INSTALLER=... -D ICON=...
#       -D PUBLISHER=... -P make-packages.cmake
# Installs the Windows build, stripped, into OUT/windows-package/zumbra3-VERSION/, then makes
# OUT/zumbra3-VERSION-win64.zip of that folder and OUT/zumbra3-VERSION-setup.exe, the installer of
# its files. The installer is told each file and folder by name, so that its uninstaller takes
# away exactly those and nothing a player put beside them.
set(name zumbra3-${VERSION})
set(stage ${OUT}/windows-package)
set(root ${stage}/${name})
file(REMOVE_RECURSE ${stage})
# The one date of every file the packages hold, 2026-01-01: strip writes it into each program and
# DLL it strips, as their link time, so that two packages of one build are the same bytes.
set(date 1767225600)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${date}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix ${root} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
list(SORT entries)
set(install_lines "!macro ZUMBRA_INSTALL_FILES\n")
set(remove_lines "!macro ZUMBRA_REMOVE_FILES\n")
set(folders "")
set(bytes 0)
foreach(dir IN ITEMS "" ${entries})
  if(dir STREQUAL "")
    set(path ${root})
  else()
    set(path ${root}/${dir})
  endif()
  if(NOT IS_DIRECTORY ${path})
    continue()
  endif()
  file(GLOB files LIST_DIRECTORIES false ${path}/*)
  string(REPLACE "/" "\\" win_dir "$INSTDIR/${dir}")
  string(REGEX REPLACE "\\\\$" "" win_dir "${win_dir}")
  if(files)
    string(APPEND install_lines "  SetOutPath \"${win_dir}\"\n")
  endif()
  list(SORT files)
  foreach(file IN LISTS files)
    get_filename_component(file_name ${file} NAME)
    file(SIZE ${file} size)
    math(EXPR bytes "${bytes} + ${size}")
    string(APPEND install_lines "  File \"${file}\"\n")
    string(APPEND remove_lines "  Delete \"${win_dir}\\${file_name}\"\n")
  endforeach()
  if(NOT dir STREQUAL "")
    list(PREPEND folders "${win_dir}")
  endif()
endforeach()
# The deepest folders first; each goes only once it is empty.
foreach(folder IN LISTS folders)
  string(APPEND remove_lines "  RMDir \"${folder}\"\n")
endforeach()
file(WRITE ${stage}/files.nsh "${install_lines}!macroend\n${remove_lines}!macroend\n")
math(EXPR kilobytes "(${bytes} + 1023) / 1024")

file(REMOVE ${OUT}/${name}-win64.zip ${OUT}/${name}-setup.exe)
# Every entry in the same order and with that date, without the extra fields of Unix owners and
# times.
execute_process(COMMAND find ${name} -exec touch -h -d @${date} {} +
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find ${name} COMMAND env LC_ALL=C sort
                COMMAND env TZ=UTC ${ZIP} -X -q -9 -@ ${OUT}/${name}-win64.zip
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DFILES=${stage}/files.nsh
                        -DICON=${ICON} -DSIZE_KB=${kilobytes} -DPUBLISHER=${PUBLISHER}
                        -DOUTFILE=${OUT}/${name}-setup.exe ${INSTALLER}
                COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "${OUT}/${name}-win64.zip")
message(STATUS "${OUT}/${name}-setup.exe")

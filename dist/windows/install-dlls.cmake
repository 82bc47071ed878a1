# Run by the install: copies beside the game every DLL it loads that Windows does not have, found
# by following the imports of the program and of each DLL it brings (objdump reads them, so this
# works on the machine that cross-compiles). ZUMBRA_EXE, ZUMBRA_DLL_DIRS, ZUMBRA_OBJDUMP,
# ZUMBRA_STRIP and ZUMBRA_DLL_DESTINATION are set by the install code before it.
#
# Windows matches a DLL's name in any case, and a program may import SDL2.dll as sdl2.dll: so the
# names are compared in lower case here (CMake's own file(GET_RUNTIME_DEPENDENCIES) looks for the
# lower-case name, which a case-sensitive file system does not find).

cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

# The DLLs at hand, the first folder's where two hold the same name.
set(known_names)
set(known_files)
foreach(dir IN LISTS ZUMBRA_DLL_DIRS)
  file(GLOB dlls LIST_DIRECTORIES false ${dir}/*.dll ${dir}/*.DLL)
  foreach(dll IN LISTS dlls)
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} name)
    if(NOT name IN_LIST known_names)
      list(APPEND known_names ${name})
      list(APPEND known_files ${dll})
    endif()
  endforeach()
endforeach()

set(pending ${ZUMBRA_EXE})
set(seen)
set(system_dlls)
while(pending)
  list(POP_FRONT pending file)
  execute_process(COMMAND ${ZUMBRA_OBJDUMP} -p ${file} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" name "${import}")
    string(TOLOWER ${name} name)
    if(name IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${name})
    list(FIND known_names ${name} at)
    if(at EQUAL -1)
      list(APPEND system_dlls ${name})
      continue()
    endif()
    list(GET known_files ${at} dll)
    list(APPEND pending ${dll})
    # The file itself under its own name, where a library folder keeps a link.
    get_filename_component(dll_name ${dll} NAME)
    get_filename_component(dll ${dll} REALPATH)
    file(INSTALL ${dll} DESTINATION ${ZUMBRA_DLL_DESTINATION} RENAME ${dll_name})
    if(CMAKE_INSTALL_DO_STRIP AND ZUMBRA_STRIP)
      execute_process(COMMAND ${ZUMBRA_STRIP} --strip-unneeded ${ZUMBRA_DLL_DESTINATION}/${dll_name}
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()
endwhile()
list(SORT system_dlls)
list(JOIN system_dlls " " system_dlls)
message(STATUS "Left to Windows: ${system_dlls}")
cmake_policy(POP)

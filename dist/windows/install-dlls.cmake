# Run by the install: copies beside the game every DLL it loads that Windows does not have, found
# by following the imports of the program and of each DLL it brings (objdump reads them, so this
# works on the machine that cross-compiles). ZUMBRA_EXE, ZUMBRA_DLL_DIRS, ZUMBRA_OBJDUMP,
# ZUMBRA_STRIP and ZUMBRA_DLL_DESTINATION are set by the install code before it.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${ZUMBRA_OBJDUMP})
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${ZUMBRA_EXE}
  DIRECTORIES ${ZUMBRA_DLL_DIRS}
  # The API sets are names Windows maps onto its own DLLs.
  PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
  RESOLVED_DEPENDENCIES_VAR dlls
  UNRESOLVED_DEPENDENCIES_VAR system_dlls
  CONFLICTING_DEPENDENCIES_PREFIX conflicting)
if(conflicting_FILENAMES)
  message(FATAL_ERROR "More than one copy of ${conflicting_FILENAMES}: the game could load either")
endif()
list(SORT dlls)
foreach(dll IN LISTS dlls)
  get_filename_component(name ${dll} NAME)
  # The file itself under its own name, where a library folder keeps a link.
  get_filename_component(file ${dll} REALPATH)
  file(INSTALL ${file} DESTINATION ${ZUMBRA_DLL_DESTINATION} RENAME ${name})
  if(CMAKE_INSTALL_DO_STRIP AND ZUMBRA_STRIP)
    execute_process(COMMAND ${ZUMBRA_STRIP} --strip-unneeded ${ZUMBRA_DLL_DESTINATION}/${name} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
list(SORT system_dlls CASE INSENSITIVE)
list(JOIN system_dlls " " system_dlls)
message(STATUS "Left to Windows: ${system_dlls}")

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 toolchain (the POSIX-threads compilers,
# which std::thread and std::mutex need). The libraries built for it (scripts/windows-deps) are
# found through CMAKE_PREFIX_PATH; nothing of the build machine's own libraries is looked at.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZUMBRA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZUMBRA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZUMBRA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZUMBRA_MINGW}-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZUMBRA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

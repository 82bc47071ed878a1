# The cache folder every clone on this machine shares (scripts/lib/cache.sh says the same):
# $XDG_CACHE_HOME/zumbra3, else ~/.cache/zumbra3. A cross build finds the libraries it is made
# against there, in the folder its preset names in ZUMBRA_DEPS (scripts/windows-deps and
# scripts/web-deps build them into windows-deps and web-deps), before any other place.
if(IS_ABSOLUTE "$ENV{XDG_CACHE_HOME}")
  set(ZUMBRA_CACHE_DIR "$ENV{XDG_CACHE_HOME}/zumbra3")
else()
  set(ZUMBRA_CACHE_DIR "$ENV{HOME}/.cache/zumbra3")
endif()
if(ZUMBRA_DEPS)
  list(PREPEND CMAKE_PREFIX_PATH ${ZUMBRA_CACHE_DIR}/${ZUMBRA_DEPS})
  list(PREPEND CMAKE_FIND_ROOT_PATH ${ZUMBRA_CACHE_DIR}/${ZUMBRA_DEPS})
endif()

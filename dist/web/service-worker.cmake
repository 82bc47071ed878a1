# cmake -DSITE=FOLDER -DTEMPLATE=sw.js -P service-worker.cmake: the site's service worker, SITE/sw.js,
# written from TEMPLATE with this version's files (every file of the site but the compressed copies
# and the worker itself) and each one's SHA-256; the version is the digest of that list. Written
# only when it changes, so that a browser sees a new version only where there is one.
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(FILTER files EXCLUDE REGEX "(\\.br|\\.gz)$|^sw\\.js$")
list(SORT files)
set(entries)
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} sha256)
  list(APPEND entries "  \"${file}\": \"${sha256}\"")
endforeach()
list(JOIN entries ",\n" entries)
set(listing "{\n${entries},\n}")
string(REPLACE ",\n}" "\n}" listing "${listing}")
string(SHA256 version "${listing}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${TEMPLATE} worker)
string(REPLACE "@VERSION@" ${version} worker "${worker}")
string(REPLACE "@FILES@" "${listing}" worker "${worker}")
file(CONFIGURE OUTPUT ${SITE}/sw.js CONTENT "${worker}" @ONLY)

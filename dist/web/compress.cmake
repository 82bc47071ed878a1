# cmake -DSITE=FOLDER -DBROTLI=PROGRAM -DGZIP=PROGRAM -P compress.cmake: beside each file of the
# site a browser fetches as it stands (the page, its scripts, the program, the data), the same file
# compressed ahead of time, FILE.br (Brotli, its best) and FILE.gz (gzip, its best), for a server
# that sends a browser the encoding it takes (scripts/serve-web does). A file already compressed as it
# stands now is left alone.
file(GLOB files ${SITE}/*.html ${SITE}/*.js ${SITE}/*.wasm ${SITE}/*.data ${SITE}/*.json ${SITE}/*.webmanifest)
foreach(file IN LISTS files)
  if(NOT EXISTS ${file}.br OR ${file} IS_NEWER_THAN ${file}.br)
    execute_process(COMMAND ${BROTLI} --force --best --output=${file}.br ${file} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "brotli could not compress ${file}")
    endif()
  endif()
  if(NOT EXISTS ${file}.gz OR ${file} IS_NEWER_THAN ${file}.gz)
    execute_process(COMMAND ${GZIP} --best --no-name --force --keep ${file} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip could not compress ${file}")
    endif()
  endif()
endforeach()

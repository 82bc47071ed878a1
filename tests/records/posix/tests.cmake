# The system calls of a save, each made to fail on demand (failing_calls.c); preloaded only where
# no sanitizer runtime must come first.
if(NOT ZUMBRA_SANITIZE)
  add_library(failing_calls SHARED failing_calls.c)
  target_link_libraries(failing_calls PRIVATE ${CMAKE_DL_LIBS})
  add_dependencies(records_test failing_calls)
  gtest_discover_tests(records_test TEST_PREFIX records.
                       PROPERTIES ENVIRONMENT "LD_PRELOAD=$<TARGET_FILE:failing_calls>")
else()
  gtest_discover_tests(records_test TEST_PREFIX records.)
endif()
# Permissions do not bind root, and CI runs as root: there the tests of read-only and unreadable
# tables run once more as nobody, so the rules are checked wherever the tests run. A skip counts
# as a failure here.
add_test(NAME records.PermissionsAsNobody
         COMMAND sh -c "if [ \"$(id -u)\" = 0 ]; then set -- setpriv --reuid=65534 --regid=65534 --clear-groups; fi; exec \"$@\" '$<TARGET_FILE:records_test>' --gtest_filter=RecordsSaveTest.WithoutWritePermissionTheOldTableStays:RecordsLogTest.AnUnreadableTableLeavesALineAndReadsAsNoRecords:RecordsUpdateTest.AnUnreadableTableIsNotWrittenOver:RecordsUpdateTest.WhereNothingCanBeSavedTheChangeRunsAndNothingIsWritten" sh)
set_tests_properties(records.PermissionsAsNobody PROPERTIES FAIL_REGULAR_EXPRESSION "SKIPPED")

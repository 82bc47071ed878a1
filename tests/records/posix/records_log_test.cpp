// A table the player cannot read, which only permission bits can make.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "records_fixture.h"

namespace zumbra::test {
namespace {

// Permissions do not bind root; ctest runs this once more as nobody when the tests run as root.
TEST(RecordsLogTest, AnUnreadableTableLeavesALineAndReadsAsNoRecords) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TempFolder folder;
  WriteBytes(folder / "zu3.zu3", "Old\r\n1\r\n0\r\n0\r\n");
  ASSERT_EQ(::chmod((folder / "zu3.zu3").c_str(), 0), 0);
  RecordSet table;
  table.RecordNames[1] = "Stale";
  ::testing::internal::CaptureStderr();
  LoadRecordsFrom(folder / "zu3.zu3", table);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot read the records from " + (folder / "zu3.zu3").string() + ": Permission denied\n"),
            std::string::npos)
      << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(table.RecordNames[1], "");
}

}  // namespace
}  // namespace zumbra::test

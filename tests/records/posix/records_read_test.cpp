// The bytes a read takes from the disk, as the system's own count (/proc/self/io) has them.
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "records/records_file.h"
#include "records_fixture.h"

namespace zumbra::test {
namespace {

// The system's count of the bytes this process has read so far, and how many reading the count
// itself adds to it; nullopt where the system keeps no count.
struct ReadCount {
  uint64_t bytes = 0, own = 0;
};
std::optional<ReadCount> BytesReadSoFar() {
  char text[4096];
  const int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  const ssize_t n = ::read(fd, text, sizeof text);
  ::close(fd);
  const std::string_view io(text, n > 0 ? static_cast<size_t>(n) : 0);
  const size_t at = io.find("rchar: ");
  if (at == std::string_view::npos) return std::nullopt;
  ReadCount count{0, static_cast<uint64_t>(n)};
  std::from_chars(io.data() + at + 7, io.data() + io.size(), count.bytes);
  return count;
}

// A file far too big to be a table (here 1 GB of nothing, sparse, so it takes no room on the disk)
// is read no further than its first 64 KB: the system's own count of the bytes read says so.
TEST(RecordsReadTest, AHugeFileIsReadNoFurtherThan64Kilobytes) {
  TempFolder folder;
  const std::filesystem::path file = folder / "zu3.zu3";
  WriteBytes(file, "");
  ASSERT_EQ(::truncate(file.c_str(), off_t{1} << 30), 0);
  const std::optional<ReadCount> before = BytesReadSoFar();
  if (!before) GTEST_SKIP() << "the system keeps no count of the bytes read (/proc/self/io)";
  RecordSet table;
  LoadRecordsFrom(file, table);
  const std::optional<ReadCount> after = BytesReadSoFar();
  ASSERT_TRUE(after);
  EXPECT_LE(after->bytes - before->bytes - before->own, 64u * 1024);
  ExpectTable(table, {{std::string(1024, '\0')}});
}

}  // namespace
}  // namespace zumbra::test

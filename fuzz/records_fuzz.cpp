// Any bytes at all in the records file: the reader must neither crash nor hang, must read a file
// exactly as it reads the same bytes in memory, and what it reads must save to a table that
// reads back to the very same file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/records_file.h"

namespace {

bool SameTable(const zumbra::RecordSet& a, const zumbra::RecordSet& b) {
  return a.RecordNames == b.RecordNames && a.RecordScores == b.RecordScores && a.RecordSpareA == b.RecordSpareA &&
         a.RecordSpareB == b.RecordSpareB;
}

// The same bytes through the file reader, from a file that lives in memory only.
zumbra::RecordSet LoadAsFile(std::string_view bytes) {
  zumbra::RecordSet set;
  const int fd = ::memfd_create("zu3.zu3", MFD_CLOEXEC);
  if (fd < 0) __builtin_trap();
  for (std::string_view rest = bytes; !rest.empty();) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n <= 0) __builtin_trap();
    rest.remove_prefix(static_cast<size_t>(n));
  }
  zumbra::LoadRecordsFrom("/proc/self/fd/" + std::to_string(fd), set);
  ::close(fd);
  return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zumbra::RecordSet read;
  zumbra::ParseRecords(bytes, read);
  if (!SameTable(read, LoadAsFile(bytes))) __builtin_trap();

  const std::string written = zumbra::FormatRecords(read);
  zumbra::RecordSet again;
  zumbra::ParseRecords(written, again);
  if (zumbra::FormatRecords(again) != written) __builtin_trap();
  return 0;
}

// Any bytes at all in the records file: the reader must neither crash nor hang, and must read a
// file exactly as it reads the same bytes in memory. What it reads, the game saves in its own
// shape, through the real save to a real file:
// - the saved file holds exactly the bytes of the table as the file holds it;
// - read back, it is the same table, whenever the game could have written that table itself (no
//   name holds a line break, a Ctrl-Z, or the character the reader makes of the code page's one
//   unassigned byte);
// - whatever the input, its saved shape is settled: saving what was read back reads back the same
//   table and writes the very same bytes.
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// A name the game writes as it is: one line of characters that Windows-1251 has.
bool StoredAsItIs(std::string_view name) {
  return name.find_first_of("\r\n\x1A") == std::string_view::npos && name.find("\uFFFD") == std::string_view::npos;
}

bool GameCouldHaveWritten(const zumbra::RecordSet& set) {
  for (int place = 1; place <= 10; ++place)
    if (!StoredAsItIs(set.RecordNames[place])) return false;
  return true;
}

// The one records file of the whole run, in a folder of its own made at the first input. The save
// syncs the file and its folder to the disk on every call: in memory (/dev/shm) that costs
// nothing, on a disk it would cost the run most of its speed.
const std::filesystem::path& ScratchFile() {
  // Never destroyed: the folder's removal at exit still needs its name.
  static const auto* file = [] {
    std::string folder = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    folder += "/zumbra-records-fuzz-XXXXXX";
    if (!::mkdtemp(folder.data())) __builtin_trap();
    std::atexit([] { std::filesystem::remove_all(ScratchFile().parent_path()); });
    return new std::filesystem::path(std::filesystem::path(folder) / "zu3.zu3");
  }();
  return *file;
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saves the table over the scratch file and reads it back; `bytes` gets what the file holds.
zumbra::RecordSet SaveAndLoad(const zumbra::RecordSet& table, std::string& bytes) {
  if (!zumbra::SaveRecordsTo(ScratchFile(), table)) __builtin_trap();
  bytes = FileBytes(ScratchFile());
  zumbra::RecordSet back;
  zumbra::LoadRecordsFrom(ScratchFile(), back);
  return back;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zumbra::RecordSet read;
  zumbra::ParseRecords(bytes, read);
  if (!SameTable(read, LoadAsFile(bytes))) __builtin_trap();

  std::string saved;
  const zumbra::RecordSet back = SaveAndLoad(read, saved);
  if (saved != zumbra::FormatRecords(read)) __builtin_trap();
  if (GameCouldHaveWritten(read) && !SameTable(back, read)) __builtin_trap();

  std::string savedAgain;
  const zumbra::RecordSet backAgain = SaveAndLoad(back, savedAgain);
  if (savedAgain != saved || !SameTable(backAgain, back)) __builtin_trap();
  return 0;
}

#include "records/records_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/file_path.h"
#include "platform/log.h"
#include "records/cp1251.h"

namespace zumbra {
namespace {

constexpr int FirstPlace = 1;
constexpr int LastPlace = 10;
constexpr size_t MaxTokenBytes = 32;  // a number is read from at most this many bytes
// A name keeps at most this many bytes of its line; the rest of the line is passed over. The game
// writes names of ten characters at most, and a line a thousand times that long still fills
// several screens, while reading a file of any shape stays quick and small.
constexpr size_t MaxNameBytes = 1024;
constexpr char EndOfFileMark = '\x1A';  // Ctrl-Z: old editors put it after the last line

std::string_view UpToEndMark(std::string_view bytes) { return bytes.substr(0, bytes.find(EndOfFileMark)); }

// The file's bytes as the reader sees them: read in chunks, and ending at the first Ctrl-Z.
// Memory stays bounded whatever the file holds: 64 KB of it at a time, and the first
// MaxNameBytes bytes of each name line.
class ByteSource {
 public:
  explicit ByteSource(std::string_view bytes) : window_(UpToEndMark(bytes)), ended_(true) {}
  explicit ByteSource(int fd) : fd_(fd), buffer_(64 * 1024) {}

  // The next byte (0 to 255), or -1 at the end.
  int Peek() { return Available() ? static_cast<unsigned char>(window_.front()) : -1; }
  void Skip() { window_.remove_prefix(1); }  // only after Peek() gave a byte

  // The system's error number when reading stopped at an error rather than at the end.
  int Error() const { return error_; }

  // Moves the rest of the current line to `line` (or drops it when null), up to `keep` bytes in
  // all, and steps past its LF. Tells whether an LF ended the line, rather than the end of the file.
  bool TakeLine(std::string* line, size_t keep = MaxNameBytes) {
    while (Available()) {
      const size_t lf = window_.find('\n');
      if (line && line->size() < keep) line->append(window_.substr(0, std::min(lf, keep - line->size())));
      if (lf != std::string_view::npos) {
        window_.remove_prefix(lf + 1);
        return true;
      }
      window_ = {};
    }
    return false;
  }

 private:
  bool Available() { return !window_.empty() || Refill(); }

  bool Refill() {
    while (!ended_) {
      const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error_ = errno;
      if (n <= 0) break;  // the end, or a read error, which ends the file just the same
      window_ = UpToEndMark({buffer_.data(), static_cast<size_t>(n)});
      ended_ = window_.size() < static_cast<size_t>(n);
      if (!window_.empty()) return true;
    }
    ended_ = true;
    return false;
  }

  std::string_view window_;  // bytes read but not yet used
  int fd_ = -1;
  int error_ = 0;
  bool ended_ = false;
  std::vector<char> buffer_;
};

// An optional sign, then decimal digits, or hexadecimal ones after "$" or "0x". Anything else,
// or a value outside 32 bits, reads as 0: a damaged line must not stop the reading.
int32_t ParseInteger(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token[0] == '+' || token[0] == '-')) {
    negative = token[0] == '-';
    token.remove_prefix(1);
  }
  int base = 10;
  if (token.starts_with('$')) {
    base = 16, token.remove_prefix(1);
  } else if (token.starts_with("0x") || token.starts_with("0X")) {
    base = 16, token.remove_prefix(2);
  }
  uint64_t magnitude = 0;
  const char* end = token.data() + token.size();
  const auto [stop, error] = std::from_chars(token.data(), end, magnitude, base);
  if (token.empty() || error != std::errc{} || stop != end) return 0;
  const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  if (magnitude > limit) return 0;
  return static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude));
}

// A number line: blanks and line breaks before the number are passed over, so a blank line
// before a number does no harm, while the rest of the number's own line is dropped.
int32_t ReadInteger(ByteSource& source) {
  int c;
  while ((c = source.Peek()) != -1 && c <= ' ') source.Skip();
  char token[MaxTokenBytes];
  size_t length = 0;
  while (length < MaxTokenBytes && (c = source.Peek()) > ' ') {
    token[length++] = static_cast<char>(c);
    source.Skip();
  }
  source.TakeLine(nullptr);
  return ParseInteger({token, length});
}

// A name line is taken whole, whatever it holds (a name of digits is still a name), up to its
// first MaxNameBytes bytes.
std::string ReadName(ByteSource& source) {
  std::string bytes;
  if (source.TakeLine(&bytes) && bytes.ends_with('\r')) bytes.pop_back();
  return Cp1251ToUtf8(bytes);
}

void ClearTable(RecordSet& set) {
  for (int i = FirstPlace; i <= LastPlace; ++i) {
    set.RecordNames[i].clear();
    set.RecordScores[i] = set.RecordSpareA[i] = set.RecordSpareB[i] = 0;
  }
}

// Everything past the end of the file reads as empty, because the table was cleared first.
void ReadTable(ByteSource& source, RecordSet& into) {
  ClearTable(into);
  for (int i = FirstPlace; i <= LastPlace; ++i) {
    into.RecordNames[i] = ReadName(source);
    into.RecordScores[i] = ReadInteger(source);
    into.RecordSpareA[i] = ReadInteger(source);
    into.RecordSpareB[i] = ReadInteger(source);
  }
}

// A name may hold a line break (or Ctrl-Z), which would shift every later line of the file, so
// on disk those become spaces.
std::string NameForFile(const std::string& name) {
  std::string bytes = Utf8ToCp1251(name);
  for (char& b : bytes)
    if (b == '\r' || b == '\n' || b == EndOfFileMark) b = ' ';
  return bytes;
}

void AppendLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// ---- Saving: a new table replaces the old one whole, or not at all.

constexpr std::string_view TemporarySuffix = ".tmp";

// "zu3.zu3.<process>-<n>.tmp" beside the table: unique while its writer lives, and telling
// later saves whose it was.
std::string TemporaryName(const std::string& target, unsigned n) {
  return target + "." + std::to_string(::getpid()) + "-" + std::to_string(n) + std::string(TemporarySuffix);
}

// A save cut short (the game killed, the power gone) leaves its temporary file behind. The next
// save removes those whose writer is gone, and never one that may still be being written.
void RemoveAbandonedTemporaries(const std::filesystem::path& folder, const std::string& target) {
  const std::string prefix = target + ".";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(TemporarySuffix)) continue;
    const char* first = name.data() + prefix.size();
    pid_t writer = 0;
    const auto [stop, error] = std::from_chars(first, name.data() + name.size(), writer);
    if (error != std::errc{} || stop == first || *stop != '-' || writer <= 0 || writer == ::getpid()) continue;
    if (::kill(writer, 0) == -1 && errno == ESRCH) ::unlink(it->path().c_str());
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

std::string SystemReason() { return std::strerror(errno); }

// Puts the bytes in the target's place; gives the reason when it could not, else nothing.
std::string ReplaceFile(const std::filesystem::path& target, std::string_view bytes) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  // No folder, no save: the game never creates its data folder.
  struct stat folderInfo {};
  if (::stat(folder.c_str(), &folderInfo) != 0) return "its folder: " + SystemReason();
  if (!S_ISDIR(folderInfo.st_mode)) return "its folder is not a folder";
  struct stat info {};
  const bool targetExists = ::stat(target.c_str(), &info) == 0;
  // A table the player made read-only stays as it is.
  if (targetExists && ::access(target.c_str(), W_OK) != 0) return "the file is read-only";

  const std::string name = target.filename().string();
  RemoveAbandonedTemporaries(folder, name);

  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = folder / TemporaryName(name, counter++);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return "a new file beside it: " + SystemReason();
  }
  if (fd < 0) return "no free name for a new file beside it";
  FileDescriptor file(fd);

  std::string reason;
  if (!WriteAll(fd, bytes)) reason = "writing: " + SystemReason();
  if (reason.empty() && targetExists && S_ISREG(info.st_mode)) ::fchmod(fd, info.st_mode & 07777);
  if (reason.empty() && ::fsync(fd) != 0) reason = "writing to the disk: " + SystemReason();
  if (!file.Close() && reason.empty()) reason = "closing: " + SystemReason();
  if (reason.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) reason = "replacing: " + SystemReason();
  if (!reason.empty()) {
    ::unlink(temporary.c_str());
    return reason;
  }
  // The new table is in place; this makes the rename itself survive a power loss.
  SyncFolder(folder);
  return {};
}

// The player's own records file, when the program chose one.
std::filesystem::path& OwnRecordsFile() {
  static std::filesystem::path file;
  return file;
}

std::filesystem::path RecordsPath() {
  return OwnRecordsFile().empty() ? MapGamePath(RecordsFileName) : OwnRecordsFile();
}

// Makes the missing folders of `folder`, each readable by the player alone; gives the reason when
// one cannot be made, else nothing.
std::string CreatePrivateFolders(const std::filesystem::path& folder) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
      return "cannot create " + made.string() + ": " + SystemReason();
  }
  return {};
}

}  // namespace

void ParseRecords(std::string_view bytes, RecordSet& into) noexcept {
  ByteSource source(bytes);
  try {
    ReadTable(source, into);
  } catch (...) {
    // Out of memory on an absurd name: what was read stays, the rest reads as empty.
  }
}

void LoadRecordsFrom(const std::filesystem::path& file, RecordSet& into) noexcept {
  ClearTable(into);
  // The player keeps on playing whatever happens here; whoever started the game hears why the
  // table is empty or short. No file at all is no failure: it is the first game.
  auto log = [&file](const std::string& reason) {
    try {
      LogLine("cannot read the records from " + file.string() + ": " + reason);
    } catch (...) {
    }
  };
  // Non-blocking, so that a pipe in the file's place cannot hang the game; only a regular file
  // is read (a device could feed blanks for ever).
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno != ENOENT) log(SystemReason());
    return;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return log(SystemReason());
  if (!S_ISREG(info.st_mode)) return log("it is not a file");
  try {
    ByteSource source(fd.get());
    ReadTable(source, into);
    if (source.Error() != 0) log(std::strerror(source.Error()));
  } catch (...) {
    log("out of memory");  // what was read stays
  }
}

std::string FormatRecords(const RecordSet& from) {
  std::string out;
  for (int i = FirstPlace; i <= LastPlace; ++i) {
    AppendLine(out, NameForFile(from.RecordNames[i]));
    AppendLine(out, std::to_string(from.RecordScores[i]));
    AppendLine(out, std::to_string(from.RecordSpareA[i]));
    AppendLine(out, std::to_string(from.RecordSpareB[i]));
  }
  return out;
}

bool SaveRecordsTo(const std::filesystem::path& file, const RecordSet& from) noexcept {
  std::string reason;
  try {
    reason = ReplaceFile(file, FormatRecords(from));
  } catch (...) {
    reason = "out of memory";
  }
  if (reason.empty()) return true;
  try {
    LogLine("cannot save the records to " + file.string() + ": " + reason);
  } catch (...) {
  }
  return false;
}

void UseRecordsFile(std::filesystem::path file) { OwnRecordsFile() = std::move(file); }

void AdoptOldRecords(const std::filesystem::path& oldFile) noexcept {
  std::error_code ec;
  if (OwnRecordsFile().empty() || std::filesystem::exists(OwnRecordsFile(), ec) || ec) return;
  if (!std::filesystem::is_regular_file(oldFile, ec)) return;
  RecordSet old;
  LoadRecordsFrom(oldFile, old);
  SaveRecords(old);
}

void LoadRecords(RecordSet& into) noexcept {
  ClearTable(into);
  try {
    LoadRecordsFrom(RecordsPath(), into);
  } catch (...) {
    LogLine("cannot read the records: out of memory");
  }
}

void SaveRecords(const RecordSet& from) noexcept {
  try {
    const std::filesystem::path file = RecordsPath();
    if (!OwnRecordsFile().empty()) {
      const std::string reason = CreatePrivateFolders(file.parent_path());
      if (!reason.empty()) return LogLine("cannot save the records to " + file.string() + ": " + reason);
    }
    SaveRecordsTo(file, from);
  } catch (...) {
    LogLine("cannot save the records: out of memory");
  }
}

}  // namespace zumbra

#include "records/records_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/file_path.h"
#include "platform/log.h"
#include "platform/system_files.h"
#include "records/cp1251.h"
#include "records/file_replace.h"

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
// The reader stops after this many bytes of a file, and the rest reads as absent. The game writes
// 40 short lines: ten names of at most ten characters and thirty numbers of at most eleven, some
// 600 bytes with their line breaks. A hundred times that leaves room for any table a person
// could have made by hand, while a huge file (a sparse 10 GB file reads as zeros for half a
// minute) can no longer hold up the start or the records screen.
constexpr size_t MaxFileBytes = size_t{64} * 1024;

std::string_view UpToEndMark(std::string_view bytes) { return bytes.substr(0, bytes.find(EndOfFileMark)); }

// The file's bytes as the reader sees them: its first MaxFileBytes bytes, up to the first Ctrl-Z.
// Memory stays bounded whatever the file holds: one buffer of them, and the first MaxNameBytes
// bytes of each name line.
class ByteSource {
 public:
  explicit ByteSource(std::string_view bytes) : window_(UpToEndMark(bytes.substr(0, MaxFileBytes))), ended_(true) {}
  explicit ByteSource(int fd) : fd_(fd), buffer_(MaxFileBytes) {}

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
    while (!ended_ && left_ > 0) {
      const ssize_t n = ::read(fd_, buffer_.data(), std::min(buffer_.size(), left_));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error_ = errno;
      if (n <= 0) break;  // the end, or a read error, which ends the file just the same
      left_ -= static_cast<size_t>(n);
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
  size_t left_ = MaxFileBytes;  // bytes the reader may still take from the file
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

std::string SystemReason() { return std::strerror(errno); }

// The player's own records file, when the program chose one.
std::filesystem::path& OwnRecordsFile() {
  static std::filesystem::path file;
  return file;
}

// What a save runs while it waits for the lock.
std::function<void()>& SaveWaitWork() {
  static std::function<void()> work;
  return work;
}

// Set where the game has no place for the records at all.
bool& NoRecordsKept() {
  static bool none = false;
  return none;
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
    if (!MakePrivateFolder(made)) return "cannot create " + Utf8Path(made) + ": " + SystemReason();
  }
  return {};
}

// Reads the table in `file` into slots 1 to 10; gives the reason when the file is there but
// cannot be read whole, else nothing (no file at all is the first game: an empty table).
std::string ReadTableFrom(const std::filesystem::path& file, RecordSet& into) {
  ClearTable(into);
  // Non-blocking, so that a pipe in the file's place cannot hang the game; only a regular file
  // is read (a device could feed blanks for ever).
  FileDescriptor fd(OpenForReading(file));
  if (fd.Get() < 0) return errno == ENOENT ? std::string() : errno == EISDIR ? "it is not a file" : SystemReason();
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return SystemReason();
  if (!S_ISREG(info.st_mode)) return "it is not a file";
  ByteSource source(fd.Get());
  ReadTable(source, into);
  return source.Error() != 0 ? std::strerror(source.Error()) : std::string();
}

constexpr std::string_view CannotRead = "cannot read the records from ";
constexpr std::string_view CannotSave = "cannot save the records to ";

// One line for whoever started the game: what failed on `file`, and why.
void LogFailure(std::string_view what, const std::filesystem::path& file, const std::string& reason) noexcept {
  try {
    LogLine(std::string(what) + Utf8Path(file) + ": " + reason);
  } catch (...) {
  }
}

std::string Reason(const std::exception& e) {
  return dynamic_cast<const std::bad_alloc*>(&e) ? "out of memory" : e.what();
}

// The save of UpdateRecordsIn, when `reason` does not already say why there can be none.
bool Update(const std::filesystem::path& file, const RecordsChange& change, std::string reason) noexcept {
  try {
    SaveTarget target;
    if (reason.empty()) reason = FindSaveTarget(file, target);
    std::optional<SaveLock> lock;
    if (reason.empty()) {
      lock.emplace(target, SaveWaitWork());
      if (!lock->Problem().empty()) LogLine("saving the records without the lock: " + lock->Problem());
    }
    RecordSet table;
    const std::string unread = ReadTableFrom(reason.empty() ? target.file : file, table);
    change(table);
    // A table that is there but cannot be read would lose every record in it.
    if (reason.empty() && !unread.empty()) reason = "the table there cannot be read: " + unread;
    if (reason.empty()) reason = ReplaceFile(target, FormatRecords(table));
  } catch (const std::exception& e) {
    reason = Reason(e);
  } catch (...) {
    reason = "an unknown error";
  }
  if (reason.empty()) return true;
  LogFailure(CannotSave, file, reason);
  return false;
}

bool IsEmpty(const RecordSet& table) {
  for (int i = FirstPlace; i <= LastPlace; ++i)
    if (!table.RecordNames[i].empty() || table.RecordScores[i] != 0 || table.RecordSpareA[i] != 0 ||
        table.RecordSpareB[i] != 0)
      return false;
  return true;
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
  // The player keeps on playing whatever happens here; whoever started the game hears why the
  // table is empty or short.
  std::string reason;
  try {
    reason = ReadTableFrom(file, into);  // what was read stays
  } catch (const std::exception& e) {
    reason = Reason(e);
  }
  if (!reason.empty()) LogFailure(CannotRead, file, reason);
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
    SaveTarget target;
    reason = FindSaveTarget(file, target);
    if (reason.empty()) reason = ReplaceFile(target, FormatRecords(from));
  } catch (const std::exception& e) {
    reason = Reason(e);
  }
  if (reason.empty()) return true;
  LogFailure(CannotSave, file, reason);
  return false;
}

bool UpdateRecordsIn(const std::filesystem::path& file, const RecordsChange& change) noexcept {
  return Update(file, change, {});
}

void UseRecordsFile(std::filesystem::path file) {
  OwnRecordsFile() = std::move(file);
  NoRecordsKept() = false;
}

void WhileSaveWaits(std::function<void()> keepAlive) { SaveWaitWork() = std::move(keepAlive); }

void KeepNoRecords() {
  OwnRecordsFile().clear();
  NoRecordsKept() = true;
}

void AdoptOldRecords(const std::filesystem::path& oldFile) noexcept {
  std::error_code ec;
  if (OwnRecordsFile().empty() || std::filesystem::exists(OwnRecordsFile(), ec) || ec) return;
  if (!std::filesystem::is_regular_file(oldFile, ec)) return;
  RecordSet old;
  LoadRecordsFrom(oldFile, old);
  // Another copy of the game, started at the same moment, may have made the table since: what it
  // holds stays.
  UpdateRecords([&old](RecordSet& table) {
    if (IsEmpty(table)) table = old;
  });
}

void LoadRecords(RecordSet& into) noexcept {
  ClearTable(into);
  if (NoRecordsKept()) return;
  try {
    LoadRecordsFrom(RecordsPath(), into);
  } catch (...) {
    LogLine("cannot read the records: out of memory");
  }
}

void UpdateRecords(const RecordsChange& change) noexcept {
  try {
    if (NoRecordsKept()) {
      // Said once at the start; the change is made all the same, on an empty table.
      RecordSet none;
      change(none);
      return;
    }
    const std::filesystem::path file = RecordsPath();
    const std::string reason = OwnRecordsFile().empty() ? std::string() : CreatePrivateFolders(file.parent_path());
    Update(file, change, reason);
  } catch (...) {
    LogLine("cannot save the records: out of memory");
  }
}

void SaveRecords(const RecordSet& from) noexcept {
  UpdateRecords([&from](RecordSet& table) { table = from; });
}

}  // namespace zumbra

#pragma once
// A throw-away folder for one test, whole-file helpers and the tables the tests save.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file_path.h"
#include "platform/system_files.h"
#include "records/records_file.h"

namespace zumbra::test {

// Names in a folder, sorted, in UTF-8.
inline std::vector<std::string> EntriesOf(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(Utf8Path(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

class TempFolder {
 public:
  TempFolder() {
    path_ = zumbra::MakeScratchFolder("zumbra-records-");
    if (path_.empty()) throw std::runtime_error("no scratch folder");
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Names in the folder, sorted.
  std::vector<std::string> Entries() const { return EntriesOf(path_); }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One place of the table as the tests spell it.
struct Entry {
  std::string name;
  int32_t score = 0, spareA = 0, spareB = 0;
  bool operator==(const Entry&) const = default;
};

inline Entry EntryAt(const RecordSet& set, int place) {
  return {set.RecordNames[place], set.RecordScores[place], set.RecordSpareA[place], set.RecordSpareB[place]};
}

inline void PutEntry(RecordSet& set, int place, const Entry& e) {
  set.RecordNames[place] = e.name;
  set.RecordScores[place] = e.score;
  set.RecordSpareA[place] = e.spareA;
  set.RecordSpareB[place] = e.spareB;
}

// Places 1 to 10 of a set; the places `expected` does not name must be empty.
inline void ExpectTable(const RecordSet& set, const std::vector<Entry>& expected) {
  for (int place = 1; place <= 10; ++place) {
    const Entry want = place <= static_cast<int>(expected.size()) ? expected[place - 1] : Entry{};
    const Entry got = EntryAt(set, place);
    EXPECT_EQ(got.name, want.name) << "place " << place;
    EXPECT_EQ(got.score, want.score) << "place " << place;
    EXPECT_EQ(got.spareA, want.spareA) << "place " << place;
    EXPECT_EQ(got.spareB, want.spareB) << "place " << place;
  }
}

// A table with Cyrillic names, both ends of the numbers and an overflow slot that is never written.
inline RecordSet CyrillicTable() {
  RecordSet set;
  PutEntry(set, 1, {" Вася ", 1200, 0, 0});
  PutEntry(set, 2, {"Пётр Иванов", 950, 7, -7});
  PutEntry(set, 3, {"  Ёжик", 0, INT32_MAX, INT32_MIN});
  PutEntry(set, 4, {"Zoe  ", -15, 0, 0});
  PutEntry(set, 5, {"№1", 3, 0, 0});
  PutEntry(set, 11, {"Overflow", 99, 99, 99});  // never written
  return set;
}

// The same table as the file must hold it, written out by hand: names in Windows-1251.
inline const std::string CyrillicFile =
    " \xC2\xE0\xF1\xFF \r\n1200\r\n0\r\n0\r\n"
    "\xCF\xB8\xF2\xF0 \xC8\xE2\xE0\xED\xEE\xE2\r\n950\r\n7\r\n-7\r\n"
    "  \xA8\xE6\xE8\xEA\r\n0\r\n2147483647\r\n-2147483648\r\n"
    "Zoe  \r\n-15\r\n0\r\n0\r\n"
    "\xB9"
    "1\r\n3\r\n0\r\n0\r\n"
    "\r\n0\r\n0\r\n0\r\n"
    "\r\n0\r\n0\r\n0\r\n"
    "\r\n0\r\n0\r\n0\r\n"
    "\r\n0\r\n0\r\n0\r\n"
    "\r\n0\r\n0\r\n0\r\n";

// The player's own records file, for as long as a test lasts.
class PlayersOwnFile {
 public:
  explicit PlayersOwnFile(const std::filesystem::path& file) { UseRecordsFile(file); }
  ~PlayersOwnFile() { UseRecordsFile({}); }
  PlayersOwnFile(const PlayersOwnFile&) = delete;
  PlayersOwnFile& operator=(const PlayersOwnFile&) = delete;
};

inline std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << '{' << e.name << ", " << e.score << ", " << e.spareA << ", " << e.spareB << '}';
}

}  // namespace zumbra::test

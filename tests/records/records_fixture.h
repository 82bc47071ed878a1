#pragma once
// A throw-away folder for one test, and whole-file helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/records_file.h"

namespace zumbra::test {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zumbra-records-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Names in the folder, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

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

inline std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << '{' << e.name << ", " << e.score << ", " << e.spareA << ", " << e.spareB << '}';
}

}  // namespace zumbra::test

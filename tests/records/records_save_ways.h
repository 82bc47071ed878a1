#pragma once
// The two ways a table is saved, for the tests that try both on the same files.
#include <filesystem>
#include <functional>
#include <string>

#include "records/records_file.h"
#include "records_fixture.h"

namespace zumbra::test {

inline RecordSet OneEntry(const std::string& name, int32_t score) {
  RecordSet set;
  PutEntry(set, 1, {name, score, 1, 2});
  return set;
}

// The two ways a table is saved: as given, and as a change to the table on disk.
struct SaveWay {
  const char* what;
  std::function<bool(const std::filesystem::path&, const RecordSet&)> save;
};
inline const SaveWay SaveWays[] = {
    {"SaveRecordsTo", [](const std::filesystem::path& file, const RecordSet& set) { return SaveRecordsTo(file, set); }},
    {"UpdateRecordsIn",
     [](const std::filesystem::path& file, const RecordSet& set) {
       return UpdateRecordsIn(file, [&set](RecordSet& table) { table = set; });
     }},
};

}  // namespace zumbra::test

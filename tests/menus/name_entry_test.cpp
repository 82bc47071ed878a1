// Two players on one account, each with a name entry open at the same time over the same records
// table: both records end up in the table, each at the place it earns there, whichever is entered
// first. Each player is a whole program of its own (name_entry_player), playing a script.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "child_program.h"
#include "platform/file_path.h"
#include "platform/system_files.h"
#include "records/records_file.h"
#include "script/play_script.h"

namespace zumbra {
namespace {

namespace fs = std::filesystem;

// What a player scores and types, and the place the name entry says it was written at (11: below
// the table, not written; 0: not checked).
struct Result {
  const char* name;
  int32_t hits;  // no misses: ten points a hit
  int32_t place;
};

// One player's program (name_entry_player). Once its name entry is open, it tells the test and
// waits until the test lets it go on.
class Player {
 public:
  Player(const Result& r, const fs::path& records)
      : program_(ZUMBRA_NAME_ENTRY_PLAYER,
                 {Utf8Path(records), r.name, std::to_string(r.hits), std::to_string(r.place)}) {}

  // Waits until the name entry is open; false when the program ended before that.
  bool NameEntryOpen() { return program_.Read() == 'o'; }
  void Go() {
    if (!program_.Write('g')) ADD_FAILURE() << "cannot let the player go on";
  }
  // The script's status once the program has ended: 0 when every check in it held.
  int Finish() { return program_.Finish(); }

 private:
  test::ChildProgram program_;
};

class NameEntryTest : public ::testing::Test {
 protected:
  NameEntryTest() : folder_(MakeScratchFolder("zumbra-name-entry-")) {
    fs::current_path(fs::path(ZUMBRA_DATA_DIR).parent_path());
  }
  ~NameEntryTest() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  fs::path previous_ = fs::current_path();
  fs::path folder_;
};

// The table both players start from: "P1" to "P10" with 1000 down to 100 points, and spare numbers
// that tell the slots apart.
RecordSet StartingTable() {
  RecordSet table;
  for (int place = 1; place <= 10; ++place) {
    table.RecordNames[place] = "P" + std::to_string(place);
    table.RecordScores[place] = 1100 - 100 * place;
    table.RecordSpareA[place] = place;
    table.RecordSpareB[place] = -place;
  }
  return table;
}

TEST_F(NameEntryTest, TwoNameEntriesOpenAtOnceBothKeepTheirRecords) {
  struct Case {
    const char* what;
    Result first, second;  // `first` is let go first; both at once when `together`
    bool together;
    std::vector<std::string> names;  // the table afterwards, places 1 to 10
  };
  const Case cases[] = {
      // Which of the two saves first is not known: the second's place depends on it.
      {"let go together",
       {"Аня", 75, 4},
       {"Боря", 55, 0},
       true,
       {"P1", "P2", "P3", "Аня", "P4", "P5", "Боря", "P6", "P7", "P8"}},
      {"the lower result entered first",
       {"Боря", 55, 6},
       {"Аня", 75, 4},
       false,
       {"P1", "P2", "P3", "Аня", "P4", "P5", "Боря", "P6", "P7", "P8"}},
      {"equal results: the later one goes below",
       {"Аня", 55, 6},
       {"Боря", 55, 7},
       false,
       {"P1", "P2", "P3", "P4", "P5", "Аня", "Боря", "P6", "P7", "P8"}},
      {"the later result no longer earns a place",
       {"Аня", 15, 10},
       {"Боря", 12, 11},
       false,
       {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "Аня"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path records = folder_ / (std::string(c.what) + ".zu3");
    ASSERT_TRUE(SaveRecordsTo(records, StartingTable()));
    Player first(c.first, records), second(c.second, records);
    ASSERT_TRUE(first.NameEntryOpen());
    ASSERT_TRUE(second.NameEntryOpen());
    first.Go();
    if (c.together) second.Go();
    EXPECT_EQ(first.Finish(), 0);
    if (!c.together) second.Go();
    EXPECT_EQ(second.Finish(), 0);

    RecordSet table;
    LoadRecordsFrom(records, table);
    for (int place = 1; place <= 10; ++place) {
      const std::string& name = c.names[place - 1];
      const int32_t score = name == c.first.name    ? c.first.hits * 10
                            : name == c.second.name ? c.second.hits * 10
                                                    : 1100 - 100 * std::stoi(name.substr(1));
      EXPECT_EQ(table.RecordNames[place], name) << "place " << place;
      EXPECT_EQ(table.RecordScores[place], score) << "place " << place;
      EXPECT_EQ(table.RecordSpareA[place], place) << "the spare numbers stay with their slots";
      EXPECT_EQ(table.RecordSpareB[place], -place) << "the spare numbers stay with their slots";
    }
  }
}

// The session ends (SIGTERM, SIGHUP, a logout) while the name entry is open: the result is saved
// under the name as typed, as Enter would save it, before the program ends.
TEST_F(NameEntryTest, AnEndOfTheSessionAtTheNameEntrySavesTheNameAsTyped) {
  const fs::path records = folder_ / "zu3.zu3";
  const std::string script =
      "table 1 \"Аня\" 500 1 2\ntable 2 \"Боря\" 400 3 4\n"
      "tick 30\nclick 400 150\ntick 30\nset Hits 45\nset Misses 0\nset NextScreen 15\ntick 2\n"
      "expect Form1.Visible == 1\ntype \"Вася\"\nquit\nexpect Program.ExitCode == 0\n";
  std::ostringstream said;
  script::PlayOptions options;
  options.recordsFile = records;
  ASSERT_EQ(script::PlayScript("quit.zs", script, said, options), 0) << said.str();
  RecordSet table;
  LoadRecordsFrom(records, table);
  EXPECT_EQ(table.RecordNames[1], "Аня");
  EXPECT_EQ(table.RecordNames[2], "Вася");
  EXPECT_EQ(table.RecordScores[2], 450);
  EXPECT_EQ(table.RecordNames[3], "Боря");
  // The spare numbers stay with their slots, as on Enter.
  EXPECT_EQ(table.RecordSpareA[2], 3);
}

}  // namespace
}  // namespace zumbra

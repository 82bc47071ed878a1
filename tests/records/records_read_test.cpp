// Reading tables of every shape, on every system (posix/ holds the count of the bytes read).
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "records/records_file.h"
#include "records_fixture.h"
#include "records_system.h"

namespace zumbra::test {
namespace {

// Lines joined with an ending after each one.
std::string Lines(const std::vector<std::string>& lines, const std::string& ending = "\r\n") {
  std::string out;
  for (const auto& line : lines) out += line + ending;
  return out;
}

// A full table in the file's own form, places 1 to 10, names in 1251.
std::vector<std::string> FullTableLines() {
  std::vector<std::string> lines;
  for (int place = 1; place <= 10; ++place) {
    lines.push_back(place == 1 ? "\xC2\xE0\xF1\xFF" : "Name" + std::to_string(place));  // Вася
    lines.push_back(std::to_string(1100 - place * 100));
    lines.push_back(std::to_string(place));
    lines.push_back(std::to_string(-place));
  }
  return lines;
}

std::vector<Entry> FullTable() {
  std::vector<Entry> entries;
  for (int place = 1; place <= 10; ++place)
    entries.push_back({place == 1 ? "Вася" : "Name" + std::to_string(place), 1100 - place * 100, place, -place});
  return entries;
}

RecordSet LoadFile(const std::string& bytes) {
  TempFolder folder;
  WriteBytes(folder / "zu3.zu3", bytes);
  RecordSet set;
  LoadRecordsFrom(folder / "zu3.zu3", set);
  return set;
}

struct FileCase {
  const char* what;
  std::string bytes;
  std::vector<Entry> expected;  // places from 1; the rest must read empty
};

const std::string Megabyte(1 << 20, '7');
const std::string CtrlZ = "\x1A";
const std::string Nul(1, '\0');

TEST(RecordsReadTest, OddFiles) {
  std::vector<std::string> lacking = FullTableLines();
  lacking.erase(lacking.begin() + 4);  // the name of place 2
  // From place 2 on, each name is the score line, and each last number is the next name ("Name3"...), so 0.
  std::vector<Entry> shifted = {FullTable()[0]};
  for (int place = 2; place <= 10; ++place) shifted.push_back({std::to_string(1100 - place * 100), place, -place, 0});

  const std::string full = Lines(FullTableLines());
  const FileCase cases[] = {
      {"empty", "", {}},
      {"full", full, FullTable()},
      {"LF only", Lines(FullTableLines(), "\n"), FullTable()},
      {"no ending on the last line", full.substr(0, full.size() - 2), FullTable()},
      {"extra lines after the 40th", full + Lines({"Extra", "5000", "1", "1"}), FullTable()},
      {"short", Lines({"Ann", "50", "1", "2", "Bob", "40"}), {{"Ann", 50, 1, 2}, {"Bob", 40}}},
      {"cut inside a name", "Ann\r\n50\r\n1\r\n2\r\nBo", {{"Ann", 50, 1, 2}, {"Bo"}}},
      {"blank line before a number", Lines({"Ann", "", "50", "", "", "1", "2"}), {{"Ann", 50, 1, 2}}},
      {"spaces around numbers", Lines({"Ann", " 120 ", "\t7\t", "  -3"}), {{"Ann", 120, 7, -3}}},
      {"digits-only name", Lines({"12345", "50", "0", "0"}), {{"12345", 50}}},
      {"name with spaces at both ends", Lines({"  Ann  ", "50", "0", "0"}), {{"  Ann  ", 50}}},
      {"blank name", Lines({"", "50", "0", "0", "Bob", "40", "0", "0"}), {{"", 50}, {"Bob", 40}}},
      {"lacking one name line", Lines(lacking), shifted},
      {"non-numeric number", Lines({"Ann", "12abc", "7", "8", "Bob", "40", "0", "0"}), {{"Ann", 0, 7, 8}, {"Bob", 40}}},
      {"second token on a number line", Lines({"Ann", "50 60", "7", "8"}), {{"Ann", 50, 7, 8}}},
      {"Ctrl-Z after a place",
       Lines({"Ann", "50", "1", "2"}) + CtrlZ + Lines({"Bob", "40", "0", "0"}),
       {{"Ann", 50, 1, 2}}},
      {"Ctrl-Z inside a name",
       Lines({"Ann", "50", "1", "2"}) + "Bo" + CtrlZ + "b\r\n40\r\n",
       {{"Ann", 50, 1, 2}, {"Bo"}}},
      {"Ctrl-Z inside a number", "Ann\r\n5" + CtrlZ + "0\r\n1\r\n", {{"Ann", 5}}},
      {"NUL inside a name", Lines({std::string("A\0B", 3), "50", "0", "0"}), {{std::string("A\0B", 3), 50}}},
      {"NUL around a number", Lines({"Ann", Nul + "50" + Nul + "9", "7", "8"}), {{"Ann", 50, 7, 8}}},
      {"lone CR inside a name", Lines({"A\rB", "50", "0", "0"}), {{"A\rB", 50}}},
      {"CR before CR LF", Lines({"Ann\r", "50", "0", "0"}), {{"Ann\r", 50}}},
      {"unassigned byte", Lines({"A\x98", "50", "0", "0"}), {{"A\uFFFD", 50}}},
      // A name keeps the first 1,024 bytes of its line (ten characters is the most the game writes),
      // and nothing past the first 64 KB of the file is read.
      {"1 MB name line", Lines({Megabyte, "50", "1", "2", "Bob", "40", "0", "0"}), {{Megabyte.substr(0, 1024)}}},
      {"1 MB number line", Lines({"Ann", Megabyte, "7", "8", "Bob", "40", "0", "0"}), {{"Ann"}}},
      {"1 MB of blanks before a number", Lines({"Ann", std::string(1 << 20, ' ') + "50", "7", "8"}), {{"Ann"}}},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectTable(LoadFile(c.bytes), c.expected);
  }
}

// Ten megabytes of any shape read as the table their first 64 KB hold, each name cut to its first
// 1,024 bytes and each number to its first 32.
TEST(RecordsReadTest, TenMegabytesOfAnyShape) {
  constexpr size_t kTen = 10u << 20;
  std::string digits(kTen, '0');
  for (size_t i = 0; i < digits.size(); ++i) digits[i] = static_cast<char>('0' + i % 10);
  const FileCase cases[] = {
      {"one line of letters", std::string(kTen, 'x'), {{std::string(1024, 'x')}}},
      {"one line of digits, no line break", digits, {{digits.substr(0, 1024)}}},
      {"NUL bytes", std::string(kTen, '\0'), {{std::string(1024, '\0')}}},
      {"line breaks", std::string(kTen, '\n'), {}},
      {"CR LF pairs", Lines(std::vector<std::string>(kTen / 2, "")), {}},
      {"a huge number", Lines({"Ann", std::string(kTen, '9'), "7", "8", "Bob", "40", "0", "0"}), {{"Ann"}}},
      {"a long name, then the table",
       Lines({std::string(kTen, 'N'), "50", "1", "2", "Bob", "40", "0", "0"}),
       {{std::string(1024, 'N')}}},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RecordSet table = LoadFile(c.bytes);
    ExpectTable(table, c.expected);
    // Saved again, it is a table of the game's own shape, which reads back as it is.
    TempFolder folder;
    ASSERT_TRUE(SaveRecordsTo(folder / "zu3.zu3", table));
    ExpectTable(LoadFile(ReadBytes(folder / "zu3.zu3")), c.expected);
  }
}

// Only the first 64 KB of a file are read, however long it is; whatever lies beyond reads as absent.
TEST(RecordsReadTest, NothingPastTheFirst64KilobytesIsRead) {
  constexpr size_t Limit = 64 * 1024;
  // Place 1 with a name line of `length` bytes (its CR LF included), then place 2: 25 bytes more.
  auto twoPlaces = [](size_t length) {
    return Lines({std::string(length - 2, 'N'), "50", "1", "2"}) + Lines({"Bob", "40", "0", "7"});
  };
  const Entry first = {std::string(1024, 'N'), 50, 1, 2};
  const FileCase cases[] = {
      {"a table that ends at 64 KB exactly", twoPlaces(Limit - 25), {first, {"Bob", 40, 0, 7}}},
      {"its last line past 64 KB", twoPlaces(Limit - 22), {first, {"Bob", 40, 0, 0}}},
      {"a table after 64 KB of line breaks", std::string(Limit, '\n') + Lines({"Ann", "50", "1", "2"}), {}},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectTable(LoadFile(c.bytes), c.expected);
    RecordSet fromBytes;
    ParseRecords(c.bytes, fromBytes);
    ExpectTable(fromBytes, c.expected);
  }
}

// Random bytes of any length, up to 10 MB, read without trouble, and what the game would save of them is a
// table that reads back to itself.
TEST(RecordsReadTest, RandomBytesReadAsSomeValidTable) {
  std::mt19937 random(11);
  for (size_t size : {1u, 100u, 4096u, 65536u, 10u << 20}) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 4 == 0 ? '\n' : random());
    RecordSet table;
    ParseRecords(bytes, table);
    RecordSet again;
    ParseRecords(FormatRecords(table), again);
    EXPECT_EQ(FormatRecords(again), FormatRecords(table)) << size << " bytes";
  }
}

// One number line, as the score of place 1.
TEST(RecordsReadTest, NumberTokens) {
  struct Case {
    std::string line;
    int32_t value;
  };
  const Case cases[] = {
      {"120", 120},
      {"-120", -120},
      {"+120", 120},
      {"007", 7},
      {"-0", 0},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999999999999999", 0},
      {"$1F", 31},
      {"$1f", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"-$10", -16},
      {"+0x10", 16},
      {"$7FFFFFFF", INT32_MAX},
      {"$80000000", 0},
      {"-0x80000000", INT32_MIN},
      {"$FFFFFFFFFFFFFFFFFFFF", 0},
      {"$", 0},
      {"0x", 0},
      {"-", 0},
      {"x10", 0},
      {"$-5", 0},
      {"--5", 0},
      {"1.5", 0},
      {"1e3", 0},
      {"5-", 0},
      {"\xD0\xE0\xE7", 0},
      // Only the first 32 bytes of a token count: here they are all zeros.
      {std::string(32, '0') + "5", 0},
      {std::string(31, '0') + "5", 5},
  };
  for (const Case& c : cases) {
    const RecordSet set = LoadFile(Lines({"Ann", c.line, "7", "8"}));
    EXPECT_EQ(set.RecordScores[1], c.value) << '"' << c.line << '"';
    EXPECT_EQ(set.RecordSpareA[1], 7) << '"' << c.line << '"';
    EXPECT_EQ(set.RecordSpareB[1], 8) << '"' << c.line << '"';
  }
}

TEST(RecordsReadTest, NoTableReadsEmpty) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "a folder");
  // A pipe must not wait for a writer; Windows has none in a folder.
  const bool pipe = MakePipe(folder / "a pipe");
  for (const char* name : {"missing", "a folder", "a pipe"}) {
    if (!pipe && std::string(name) == "a pipe") continue;
    RecordSet set;
    PutEntry(set, 3, {"Old", 1, 2, 3});
    LoadRecordsFrom(folder / name, set);
    SCOPED_TRACE(name);
    ExpectTable(set, {});
  }
}

TEST(RecordsReadTest, ReplacesPlacesOneToTenAndLeavesSlotEleven) {
  RecordSet set;
  for (int place = 0; place <= 11; ++place) PutEntry(set, place, {"Old", 9, 9, 9});
  TempFolder folder;
  WriteBytes(folder / "zu3.zu3", Lines({"Ann", "50", "1", "2"}));
  LoadRecordsFrom(folder / "zu3.zu3", set);
  ExpectTable(set, {{"Ann", 50, 1, 2}});
  EXPECT_EQ(EntryAt(set, 11), (Entry{"Old", 9, 9, 9}));
}

// The file and the bytes in memory go through the same reader.
TEST(RecordsReadTest, ParseRecordsReadsLikeTheFile) {
  const std::string bytes = Lines({"Ann", " 50", "$10", "x"}) + Lines({"Bob"}, "\n") + CtrlZ + "Cid";
  RecordSet fromBytes;
  ParseRecords(bytes, fromBytes);
  ExpectTable(fromBytes, {{"Ann", 50, 16, 0}, {"Bob"}});
  ExpectTable(LoadFile(bytes), {{"Ann", 50, 16, 0}, {"Bob"}});
}

}  // namespace
}  // namespace zumbra::test

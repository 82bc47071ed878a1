#pragma once
// The records table: the ten best results, kept in "data\zu3.zu3" as 40 lines of text (name,
// points and two spare numbers for each place, best first), names in Windows-1251.
// Reading and writing never report anything to the player and never stop the game; what fails
// leaves a line on standard error.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zumbra {

// One set of the four parallel record arrays, slots 1 to 11 (index 0 unused). Slots 1 to 10
// mirror the file; slot 11 is the name-entry window's overflow while it inserts a result.
// Names are UTF-8 in memory.
struct RecordSet {
  std::array<std::string, 12> RecordNames;
  std::array<int32_t, 12> RecordScores{};
  std::array<int32_t, 12> RecordSpareA{};
  std::array<int32_t, 12> RecordSpareB{};
};

inline constexpr const char* RecordsFileName = "data\\zu3.zu3";  // the game's own name of the file

// Keeps the table in `file` instead of the game's own "data\zu3.zu3" (an empty path: the game's
// own again). An installed game keeps each player's table in the player's own folder, which the
// first save creates, readable by the player alone. Set by the program at start.
void UseRecordsFile(std::filesystem::path file);

// The first run of a game that keeps the player's own table: when that table does not exist yet
// and `oldFile` holds one, the player's table starts as a copy of it. The old file stays as it is.
void AdoptOldRecords(const std::filesystem::path& oldFile) noexcept;

// Replaces slots 1 to 10 with the table in the records file; whatever the file lacks (all of it,
// when there is no file) reads as an empty name and zeros. Slot 11 is left alone.
void LoadRecords(RecordSet& into) noexcept;

// Writes slots 1 to 10 over the records file, all at once: a save that fails or is cut short
// leaves the previous table as it was. Without a "data" folder nothing is written.
void SaveRecords(const RecordSet& from) noexcept;

// The same on an explicit file-system path, for tests and tools.
void LoadRecordsFrom(const std::filesystem::path& file, RecordSet& into) noexcept;
// SaveRecordsTo tells whether the new table is in place.
bool SaveRecordsTo(const std::filesystem::path& file, const RecordSet& from) noexcept;

// The table as the file holds it, without the file: the bytes LoadRecordsFrom reads and the bytes
// SaveRecordsTo writes.
void ParseRecords(std::string_view bytes, RecordSet& into) noexcept;
std::string FormatRecords(const RecordSet& from);

}  // namespace zumbra

#pragma once
// The records table: the ten best results, kept in "data\zu3.zu3" as 40 lines of text (name,
// points and two spare numbers for each place, best first), names in Windows-1251.
// Reading and writing never report anything to the player and never stop the game; what fails
// leaves a line on standard error.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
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

// Keeps no table at all, where the game has no place for the player's records: every load reads
// an empty table and nothing is ever written. UseRecordsFile ends it.
void KeepNoRecords();

// The first run of a game that keeps the player's own table: when that table does not exist yet
// and `oldFile` holds one, the player's table starts as a copy of it. The old file stays as it is.
void AdoptOldRecords(const std::filesystem::path& oldFile) noexcept;

// Replaces slots 1 to 10 with the table in the records file; whatever the file lacks (all of it,
// when there is no file) reads as an empty name and zeros. Slot 11 is left alone. Only the first
// 64 KB of a file are read; the rest reads as absent.
void LoadRecords(RecordSet& into) noexcept;

// A change to the table, made on the table as the file holds it at the moment of the save.
using RecordsChange = std::function<void(RecordSet& table)>;

// Reads the records file afresh, runs `change` on what it holds and writes the result back, all
// while holding a lock beside the file: two games that save at once each see the other's table,
// and neither loses the other's record. `change` runs once in any case (on the table as it can be
// read when nothing can be saved), so a caller's copy ends up as what was written. The write is
// all at once: a save that fails or is cut short leaves the previous table as it was. Without a
// "data" folder nothing is written; a table that cannot be read is not written over.
void UpdateRecords(const RecordsChange& change) noexcept;

// Runs `keepAlive` every few milliseconds while a save waits for another game's save to end
// (none: the save just waits), so that the game's windows live on meanwhile. Set by the program.
void WhileSaveWaits(std::function<void()> keepAlive);

// Writes slots 1 to 10 over the records file, as UpdateRecords does.
void SaveRecords(const RecordSet& from) noexcept;

// The same on an explicit file-system path, for tests and tools. A path that is a symbolic link
// leads the save to the file at the end of its links, which gets the new table (created when
// missing); the links stay. Anything else that is not a regular file is never written over.
void LoadRecordsFrom(const std::filesystem::path& file, RecordSet& into) noexcept;
// UpdateRecordsIn and SaveRecordsTo tell whether the new table is in place. SaveRecordsTo writes
// the table as given, without the lock: for a file no game is playing on yet.
bool UpdateRecordsIn(const std::filesystem::path& file, const RecordsChange& change) noexcept;
bool SaveRecordsTo(const std::filesystem::path& file, const RecordSet& from) noexcept;

// The table as the file holds it, without the file: the bytes LoadRecordsFrom reads and the bytes
// SaveRecordsTo writes.
void ParseRecords(std::string_view bytes, RecordSet& into) noexcept;
std::string FormatRecords(const RecordSet& from);

}  // namespace zumbra

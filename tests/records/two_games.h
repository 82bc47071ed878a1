#pragma once
// Two games changing one table at once, each a process of its own (each system starts them its
// own way): each counts its own changes in its own place and both count in place 1, so a change
// made on a table read before the other's save shows as a count too low.
#include <gtest/gtest.h>

#include <filesystem>

#include "records/records_file.h"

namespace zumbra::test {

constexpr int TwoGamesChanges = 50;  // each game's
constexpr int TwoGamesPlaces[] = {2, 3};

// One game's part: its changes, made as fast as it can. True when every one was saved.
inline bool MakeOneGamesChanges(const std::filesystem::path& file, int place) {
  int saved = 0;
  for (int n = 0; n < TwoGamesChanges; ++n)
    saved += UpdateRecordsIn(file, [place](RecordSet& table) {
      ++table.RecordScores[1];
      ++table.RecordScores[place];
    });
  return saved == TwoGamesChanges;
}

// Afterwards: every change of both games is in the table.
inline void ExpectEveryChangeKept(const std::filesystem::path& file) {
  RecordSet table;
  LoadRecordsFrom(file, table);
  for (int place : TwoGamesPlaces) EXPECT_EQ(table.RecordScores[place], TwoGamesChanges) << "place " << place;
  EXPECT_EQ(table.RecordScores[1], 2 * TwoGamesChanges) << "changes made on a table read before the other game's save";
}

}  // namespace zumbra::test

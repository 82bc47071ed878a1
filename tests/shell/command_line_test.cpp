/*
 * Runs tables of argument lists through ParseCommandLine and compares the CommandLine it returns.
 * One table holds accepted spellings and checks an empty Error plus each parsed field; the other
 * holds refused ones and compares the Error text alone. The rows share no state, so their order is
 * free.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zumbra {
namespace {

struct Case {
  std::vector<std::string> arguments;
  // Designated initializers name just the fields a row changes; the others keep CommandLine's
  // defaults, so a stray setting also fails the row.
  CommandLine expected;
};

TEST(CommandLine, OptionsInEveryGnuSpelling) {
  const std::vector<Case> cases = {
      {{}, {}},
      {{"--help"}, {.Help = true}},
      {{"--version"}, {.Version = true}},
      {{"--windowed"}, {.Windowed = true}},
      {{"--win"}, {.Windowed = true}},  // unambiguous abbreviations
      {{"--d", "x"}, {.DataFolder = "x"}},
      {{"--data", "/srv/zumbra"}, {.DataFolder = "/srv/zumbra"}},
      {{"--data=my data"}, {.DataFolder = "my data"}},
      {{"--records", "--help"}, {.RecordsFile = "--help"}},  // a value is taken as it stands
      {{"--windowed", "--records=r.zu3", "--data", "d"}, {.Windowed = true, .DataFolder = "d", .RecordsFile = "r.zu3"}},
      {{"--record", "game.zs"}, {.RecordTo = "game.zs"}},  // spelt out: not ambiguous with --records
      {{"--repl=game.zs"}, {.Replay = "game.zs"}},
  };
  for (const Case& c : cases) {
    const CommandLine got = ParseCommandLine(c.arguments);
    const std::string args = testing::PrintToString(c.arguments);
    EXPECT_EQ(got.Error, "") << args;
    // Fields are compared one by one: a field added to CommandLine needs its own line here, or its
    // expected value in the table goes unchecked.
    EXPECT_EQ(got.Help, c.expected.Help) << args;
    EXPECT_EQ(got.Version, c.expected.Version) << args;
    EXPECT_EQ(got.Windowed, c.expected.Windowed) << args;
    EXPECT_EQ(got.DataFolder, c.expected.DataFolder) << args;
    EXPECT_EQ(got.RecordsFile, c.expected.RecordsFile) << args;
    EXPECT_EQ(got.RecordTo, c.expected.RecordTo) << args;
    EXPECT_EQ(got.Replay, c.expected.Replay) << args;
  }
}

TEST(CommandLine, WhatIsWrongIsNamed) {
  // Messages must match to the letter. '--rec' begins both --record and --records, hence
  // ambiguous, while '--win' above fits --windowed alone.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--fullscreen"}, "unrecognized option '--fullscreen'"},
      {{"-h"}, "unexpected argument '-h'"},
      {{"game.zs"}, "unexpected argument 'game.zs'"},
      {{"--"}, "unexpected argument '--'"},
      {{"--data"}, "option '--data' requires an argument"},
      {{"--records="}, "option '--records' needs a non-empty argument"},
      {{"--help=yes"}, "option '--help' doesn't allow an argument"},
      {{"--rec", "x"}, "option '--rec' is ambiguous"},
      {{"--record", "a.zs", "--replay", "b.zs"}, "--record and --replay cannot go together"},
  };
  for (const auto& [arguments, error] : cases) {
    // The arguments are printed on failure because every row fails at this same line.
    EXPECT_EQ(ParseCommandLine(arguments).Error, error) << testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace zumbra

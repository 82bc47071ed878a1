/*
 * Turns the arguments into a CommandLine from left to right, stopping at the first error.
 * ParseCommandLine splits a name from its inline value, FindOption resolves the name against
 * kOptions, and the entry found says whether a value is needed. Errors are not thrown but left as
 * text in Error; fields set before the error stay filled, so a caller has to look at Error before
 * using the rest.
 */
#include "shell/command_line.h"

#include <array>
#include <string_view>

#include "platform/file_path.h"

namespace zumbra {
namespace {

struct Option {
  std::string_view name;
  bool takesValue;
};

// The order matters to FindOption: a name that begins two or more others has to stand before the
// second of them, or its full spelling is reported as ambiguous.
constexpr std::array<Option, 8> kOptions = {{
    {"help", false},
    {"version", false},
    {"windowed", false},
    {"data", true},
    {"records", true},
    {"record", true},
    {"replay", true},
    {"online", true},
}};

// The option that `name` names: the one it spells out, else the only one it begins.
const Option* FindOption(std::string_view name, std::string& error) {
  const Option* found = nullptr;
  for (const Option& option : kOptions) {
    if (option.name == name) return &option;
    // "rep" finds replay alone, while "re" meets records, then record, and is ambiguous. "record"
    // first notes records as a candidate, then returns on the exact match. The empty name in
    // "--=x" would begin every option, so it is kept out and ends as unrecognized.
    if (!name.empty() && option.name.starts_with(name)) {
      if (found) {
        error = "option '--" + std::string(name) + "' is ambiguous";
        return nullptr;
      }
      found = &option;
    }
  }
  if (!found) error = "unrecognized option '--" + std::string(name) + "'";
  return found;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  for (size_t i = 0; i < arguments.size() && result.Error.empty(); ++i) {
    const std::string_view argument = arguments[i];
    if (!argument.starts_with("--") || argument == "--") {
      result.Error = argument == "--" ? "unexpected argument '--'" : "unexpected argument '" + arguments[i] + "'";
      break;
    }
    std::string_view name = argument.substr(2);
    std::string value;
    // Only the first "=" splits, so "--data=a=b" gives the value "a=b".
    const size_t equals = name.find('=');
    const bool inline_value = equals != std::string_view::npos;
    if (inline_value) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const Option* option = FindOption(name, result.Error);
    if (!option) break;
    if (option->takesValue && !inline_value) {
      if (i + 1 == arguments.size()) {
        result.Error = "option '--" + std::string(option->name) + "' requires an argument";
        break;
      }
      // The next argument is the value whatever it looks like: "--data --help" names a folder
      // called "--help". Advancing i keeps it from being parsed as an option.
      value = arguments[++i];
    } else if (!option->takesValue && inline_value) {
      result.Error = "option '--" + std::string(option->name) + "' doesn't allow an argument";
      break;
    }
    // An empty field means "not given" in CommandLine, so "--data=" would otherwise pass
    // unnoticed.
    if (option->takesValue && value.empty()) {
      result.Error = "option '--" + std::string(option->name) + "' needs a non-empty argument";
      break;
    }
    // The full name from the table is compared, not the typed one, so abbreviations arrive here
    // too. A repeated option overwrites its earlier value.
    if (option->name == "help") result.Help = true;
    if (option->name == "version") result.Version = true;
    if (option->name == "windowed") result.Windowed = true;
    if (option->name == "data") result.DataFolder = PathFromUtf8(value);
    if (option->name == "records") result.RecordsFile = PathFromUtf8(value);
    if (option->name == "record") result.RecordTo = PathFromUtf8(value);
    if (option->name == "replay") result.Replay = PathFromUtf8(value);
    if (option->name == "online") result.Online = value;
  }
  // Tested after the loop, so the order of the two options does not matter, and an earlier error
  // is not replaced.
  if (result.Error.empty() && !result.RecordTo.empty() && !result.Replay.empty())
    result.Error = "--record and --replay cannot go together";
  return result;
}

// Written by hand, not built from kOptions: a new option has to be added in both places.
std::string UsageText() {
  return "Usage: zumbra3 [OPTION]...\n"
         "Zumbra 3!: an arcade shooting gallery. Aim with the mouse, shoot with any button;\n"
         "Esc asks whether to leave a game, Alt+Enter switches between full screen and a window,\n"
         "\"[\" quits at once.\n"
         "\n"
         "      --windowed       start in a window instead of full screen\n"
         "      --data DIR       take the pictures and the music from the folder DIR\n"
         "      --records FILE   keep the records table in FILE\n"
         "      --record FILE    play as usual, and record the game into FILE (a script)\n"
         "      --replay FILE    watch a recorded game again; Esc stops it\n"
         "      --online URL     send each game that makes the records table to the online\n"
         "                       table at URL too (also \"online = URL\" in\n"
         "                       ~/.config/zumbra3/zumbra3.conf, on Windows in\n"
         "                       %APPDATA%\\zumbra3\\zumbra3.conf)\n"
         "      --help           show this help and exit\n"
         "      --version        show the version and exit\n"
         "\n"
         "The game looks for its data folder in the current directory (\"data\"), beside the\n"
         "program, and where it was installed. Unless it runs from a folder that holds \"data\", it\n"
         "keeps each player's records in $XDG_DATA_HOME/zumbra3/zu3.zu3\n"
         "(~/.local/share/zumbra3/zu3.zu3 by default).\n";
}

std::string VersionText() { return "zumbra3 " ZUMBRA_VERSION "\n"; }

}  // namespace zumbra

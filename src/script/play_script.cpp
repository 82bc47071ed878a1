#include "script/play_script.h"

#include <stdlib.h>

#include <ostream>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "records/records_file.h"
#include "script/script.h"
#include "script/script_runner.h"
#include "shell/program.h"

namespace zumbra::script {
namespace {

struct LineError : std::runtime_error {
  LineError(int line, const std::string& what) : std::runtime_error(what), number(line) {}
  int number;
};

// The set-up lines at the head of a script, put in force before the program starts.
struct SetUp {
  size_t lines = 0;  // how many lines they take
  uint32_t clock = 0;
  int refresh = 0;
  bool table = false;
  RecordSet records;
};

int64_t SetUpNumber(const Line& line, size_t index, int64_t lowest, int64_t highest) {
  int64_t value = 0;
  if (index >= line.args.size() || line.quoted[index] || !ParseWhole(line.args[index], value) || value < lowest ||
      value > highest) {
    throw LineError(line.number, "'" + line.command + "' takes a number from " + std::to_string(lowest) + " to " +
                                     std::to_string(highest) + ", not '" +
                                     (index < line.args.size() ? line.args[index] : "") + "'");
  }
  return value;
}

SetUp ReadSetUp(const std::vector<Line>& lines) {
  SetUp setUp;
  for (const Line& line : lines) {
    const size_t wanted = line.command == "table" ? 5 : 1;
    if (line.command != "clock" && line.command != "refresh" && line.command != "table") break;
    if (line.args.size() != wanted) throw LineError(line.number, "wrong number of arguments to '" + line.command + "'");
    if (line.command == "clock") setUp.clock = static_cast<uint32_t>(SetUpNumber(line, 0, 0, UINT32_MAX));
    if (line.command == "refresh") setUp.refresh = static_cast<int>(SetUpNumber(line, 0, 0, 1000));
    if (line.command == "table") {
      const int place = static_cast<int>(SetUpNumber(line, 0, 1, 10));
      if (!line.quoted[1]) throw LineError(line.number, "a place's name is a quoted text");
      setUp.table = true;
      setUp.records.RecordNames[place] = line.args[1];
      setUp.records.RecordScores[place] = static_cast<int32_t>(SetUpNumber(line, 2, INT32_MIN, INT32_MAX));
      setUp.records.RecordSpareA[place] = static_cast<int32_t>(SetUpNumber(line, 3, INT32_MIN, INT32_MAX));
      setUp.records.RecordSpareB[place] = static_cast<int32_t>(SetUpNumber(line, 4, INT32_MIN, INT32_MAX));
    }
    ++setUp.lines;
  }
  return setUp;
}

// The records file of one play, for as long as it lasts: the one named, a scratch copy holding
// the script's table, or (neither) the game's own.
class PlayRecords {
 public:
  PlayRecords(const PlayOptions& options, const SetUp& setUp) {
    std::filesystem::path file = options.recordsFile;
    if (file.empty() && (setUp.table || options.scratchRecords)) {
      std::string pattern = (std::filesystem::temp_directory_path() / "zumbra3-replay-XXXXXX").string();
      if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder for the records");
      scratch_ = pattern;
      file = scratch_ / "zu3.zu3";
    }
    if (setUp.table && !SaveRecordsTo(file, setUp.records))
      throw std::runtime_error("cannot write the table to " + file.string());
    UseRecordsFile(file);
  }
  ~PlayRecords() {
    UseRecordsFile({});
    std::error_code ec;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
  }
  PlayRecords(const PlayRecords&) = delete;
  PlayRecords& operator=(const PlayRecords&) = delete;

 private:
  std::filesystem::path scratch_;
};

}  // namespace

void CheckScript(const std::string& text) {
  try {
    ReadSetUp(ParseScript(text, ScriptRunner::IsCommand));
  } catch (const LineError& e) {
    throw std::runtime_error(std::to_string(e.number) + ": " + e.what());
  }
}

int PlayScript(const std::string& name, const std::string& text, std::ostream& out, const PlayOptions& options) {
  std::vector<Line> lines;
  SetUp setUp;
  try {
    lines = ParseScript(text, ScriptRunner::IsCommand);
    setUp = ReadSetUp(lines);
  } catch (const LineError& e) {
    out << name << ":" << e.number << ": " << e.what() << std::endl;
    return 2;
  } catch (const std::exception& e) {
    out << name << ":" << e.what() << std::endl;
    return 2;
  }
  HeadlessBackend backend;
  backend.SetClock(setUp.clock);
  backend.SetFrameInterval(setUp.refresh);
  std::unique_ptr<PlayRecords> records;
  try {
    records = std::make_unique<PlayRecords>(options, setUp);
  } catch (const std::exception& e) {
    out << name << ": " << e.what() << std::endl;
    return 2;
  }
  Program program(backend);
  ScriptRunner runner(name, std::move(lines), setUp.lines, program, backend, out);
  bool stopped = false;
  backend.SetEventSource([&](Event& e) {
    const bool got = runner.Next(e);
    if (options.watcher && !stopped) {
      const HeadlessBackend::Window* window = backend.FindWindow(program.Main->Native());
      static const Surface16 none;
      if (!options.watcher->step(window ? window->frame : none, backend.Milliseconds())) {
        stopped = true;
        program.App.Terminate();
        return false;
      }
    }
    return got;
  });
  program.Run();
  if (stopped) {
    out << name << ": stopped before its end" << std::endl;
    return runner.Status();
  }
  runner.Finish();
  return runner.Status();
}

}  // namespace zumbra::script

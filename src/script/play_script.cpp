/*
 * Plays a script in two readings of one stream. The first checks every line before anything runs;
 * the stream is then rewound, the head lines become a SetUp, and the remaining lines reach
 * ScriptRunner while the program asks the backend for events. The clock, the refresh and the
 * records file must be in place before Program is built, and the records must outlast it. A wrong
 * script gives status 2, while a play that ran gives whatever status the runner holds.
 */
#include "script/play_script.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/file_path.h"
#include "platform/headless/headless_backend.h"
#include "platform/system_files.h"
#include "records/records_file.h"
#include "script/script.h"
#include "script/script_runner.h"
#include "shell/program.h"

namespace zumbra::script {
namespace {

// The set-up lines at the head of a script, put in force before the program starts.
struct SetUp {
  uint32_t clock = 0;
  int refresh = 0;
  bool windowed = false;  // the game started in a window (--windowed)
  // One "table" line is enough to set this; the places no line names stay an empty name with
  // zeros.
  bool table = false;
  RecordSet records;
};

// The length of `args` is tested first, so a missing argument ends in the message rather than a
// read past the end. A quoted number is refused too. With limits 0 and 1000, "refresh 1001" gives
// "'refresh' takes a number from 0 to 1000, not '1001'".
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

// Reads the set-up lines at the head of the script; `first` gets the line after them, when there
// is one.
SetUp ReadSetUp(LineReader& reader, std::optional<Line>& first) {
  SetUp setUp;
  Line line;
  while (reader.Next(line)) {
    // The count means something only for the four set-up commands; for any other command the loop
    // ends before it is used.
    const size_t wanted = line.command == "table" ? 5 : line.command == "windowed" ? 0 : 1;
    // By now the reader has already moved past this line, so it has to travel on through `first`
    // or the play would lose its opening step.
    if (line.command != "clock" && line.command != "refresh" && line.command != "windowed" && line.command != "table") {
      first = std::move(line);
      break;
    }
    if (line.args.size() != wanted) throw LineError(line.number, "wrong number of arguments to '" + line.command + "'");
    // A command given twice is no error: the later line wins.
    if (line.command == "clock") setUp.clock = static_cast<uint32_t>(SetUpNumber(line, 0, 0, UINT32_MAX));
    if (line.command == "refresh") setUp.refresh = static_cast<int>(SetUpNumber(line, 0, 0, 1000));
    if (line.command == "windowed") setUp.windowed = true;
    if (line.command == "table") {
      // The range keeps the index off slot 0, which is unused, and slot 11, which no file holds.
      const int place = static_cast<int>(SetUpNumber(line, 0, 1, 10));
      if (!line.quoted[1]) throw LineError(line.number, "a place's name is a quoted text");
      setUp.table = true;
      setUp.records.RecordNames[place] = line.args[1];
      setUp.records.RecordScores[place] = static_cast<int32_t>(SetUpNumber(line, 2, INT32_MIN, INT32_MAX));
      setUp.records.RecordSpareA[place] = static_cast<int32_t>(SetUpNumber(line, 3, INT32_MIN, INT32_MAX));
      setUp.records.RecordSpareB[place] = static_cast<int32_t>(SetUpNumber(line, 4, INT32_MIN, INT32_MAX));
    }
  }
  return setUp;
}

// Reads the whole script, line by line, and checks every line before anything runs; tells what
// kind of script it is. Throws LineError for a wrong line.
ScriptKind CheckAll(std::istream& in, const PlayOptions& options) {
  LineReader reader(in);
  Line line;
  bool any = false;
  any = reader.Next(line);
  // Settled after the first Next, when the reader has a first line to show. The option can turn a
  // scenario into a recording, but never a recording into a scenario.
  const ScriptKind kind =
      options.recording || StartsAsRecording(reader.FirstLine()) ? ScriptKind::Recording : ScriptKind::Scenario;
  // Number 0 stands for the script as a whole; the messages then leave the line number out.
  if (!any) throw LineError(0, "there is no line to play in it");
  ScriptCheck check(kind, options.maxPlayMs);
  do {
    // Only the check's own errors get this line's number here. Whatever reader.Next throws further
    // down leaves the loop unchanged.
    try {
      check.Take(line);
    } catch (const std::runtime_error& e) {
      throw LineError(line.number, e.what());
    }
    any = reader.Next(line);
  } while (any);
  return kind;
}

// Says on `out` what is wrong with the script; the driver's status for it.
int Wrong(const std::string& name, const LineError& e, std::ostream& out) {
  out << Printable(name) << ":" << (e.number > 0 ? std::to_string(e.number) + ":" : "") << " " << Printable(e.what())
      << std::endl;
  return 2;
}

// The records file of one play, for as long as it lasts: the one named, a scratch copy holding
// the script's table, or (neither) the game's own.
class PlayRecords {
 public:
  // A table in the script is written over a file named in the options as well. A recording without
  // "table" lines gets an empty scratch folder, so its play starts from an empty table. When
  // `file` stays empty, UseRecordsFile keeps the game on its own table.
  PlayRecords(const PlayOptions& options, const SetUp& setUp, ScriptKind kind) {
    std::filesystem::path file = options.recordsFile;
    if (file.empty() && (setUp.table || kind == ScriptKind::Recording)) {
      scratch_ = MakeScratchFolder("zumbra3-replay-");
      if (scratch_.empty()) throw std::runtime_error("cannot make a scratch folder for the records");
      file = scratch_ / "zu3.zu3";
    }
    if (setUp.table && !SaveRecordsTo(file, setUp.records)) {
      RemoveScratch();  // the destructor of a half-made object never runs
      throw std::runtime_error("cannot write the table to " + Utf8Path(file));
    }
    UseRecordsFile(file);
  }
  ~PlayRecords() {
    // The game is turned away from the scratch file before its folder goes.
    UseRecordsFile({});
    RemoveScratch();
  }
  // A copy would remove the same scratch folder a second time.
  PlayRecords(const PlayRecords&) = delete;
  PlayRecords& operator=(const PlayRecords&) = delete;

 private:
  void RemoveScratch() {
    // A folder that cannot be removed is passed over, since this also runs in the destructor.
    std::error_code ec;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
  }

  // Empty when no scratch folder was made, and then nothing is removed.
  std::filesystem::path scratch_;
};

}  // namespace

void CheckScript(const std::string& text) {
  std::istringstream in(text);
  try {
    CheckAll(in, {});
    in.clear();
    in.seekg(0);
    LineReader reader(in);
    std::optional<Line> first;
    // Only the errors matter here; the set-up itself is dropped.
    ReadSetUp(reader, first);
  } catch (const LineError& e) {
    throw std::runtime_error(e.number > 0 ? std::to_string(e.number) + ": " + e.what() : e.what());
  }
}

int PlayScript(const std::string& name, std::istream& in, std::ostream& out, const PlayOptions& options) {
  auto wrong = [&](const LineError& e) { return Wrong(name, e, out); };
  ScriptKind kind = ScriptKind::Scenario;
  try {
    kind = CheckAll(in, options);
  } catch (const LineError& e) {
    return wrong(e);
  }
  // The first reading ran to the end and left the stream's flags set. A seek does nothing while
  // the failure flag stands, so the flags are cleared first.
  in.clear();
  in.seekg(0);
  // The runner carries on with this same reader, from just after `first`.
  LineReader reader(in);
  std::optional<Line> first;
  SetUp setUp;
  try {
    setUp = ReadSetUp(reader, first);
  } catch (const LineError& e) {
    return wrong(e);
  }
  HeadlessBackend backend;
  backend.SetClock(setUp.clock);
  backend.SetFrameInterval(setUp.refresh);
  // Declared before the program and so destroyed after it: the records file stays in force until
  // the program is gone.
  std::unique_ptr<PlayRecords> records;
  try {
    records = std::make_unique<PlayRecords>(options, setUp, kind);
  } catch (const std::exception& e) {
    out << Printable(name) << ": " << Printable(e.what()) << std::endl;
    return 2;
  }
  Program program(backend);
  if (setUp.windowed) program.Main->StartInWindow();
  // The runner gets a new ScriptCheck, as the one in CheckAll has already taken in the whole
  // script.
  ScriptRunner runner(name, reader, std::move(first), ScriptCheck(kind, options.maxPlayMs), program, backend, out);
  bool stopped = false;
  backend.SetEventSource([&](Event& e) {
    // The runner moves first, so the watcher sees the frame and the clock as this step left them.
    // If the watcher then stops the play, the event just fetched is not delivered.
    const bool got = runner.Next(e);
    if (options.watcher && !stopped) {
      const HeadlessBackend::Window* window = backend.FindWindow(program.Main->Native());
      // Shown in place of the frame while the backend has no main window.
      static const Surface16 none;
      if (!options.watcher->step(window ? window->frame : none, backend.Milliseconds())) {
        // Keeps the watcher from being asked again while the program winds down.
        stopped = true;
        program.App.Terminate();
        return false;
      }
    }
    return got;
  });
  program.Run();
  // A stopped play skips Finish, so its status covers only what ran until then.
  if (stopped) {
    out << Printable(name) << ": stopped before its end" << std::endl;
    return runner.Status();
  }
  runner.Finish();
  return runner.Status();
}

int PlayScript(const std::string& name, const std::string& text, std::ostream& out, const PlayOptions& options) {
  std::istringstream in(text);
  return PlayScript(name, in, out, options);
}

namespace {

// Opens a script file; says why on `out` and returns false when it cannot be played.
bool OpenScript(const std::filesystem::path& file, std::ifstream& in, std::ostream& out) {
  // The kind of file is found out before opening it, because opening a pipe can block until
  // somebody writes to it.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  std::string why;
  if (ec) {
    why = ec.message();
  } else if (std::filesystem::is_directory(status)) {
    why = "it is a folder, not a script";
  } else if (!std::filesystem::is_regular_file(status)) {
    why = "it is not a file (a pipe or a device?): a script is read twice, so it must be a file";
  } else {
    in.open(file, std::ios::binary);
    if (!in) why = std::strerror(errno);
  }
  if (why.empty()) return true;
  out << Printable(Utf8Path(file.filename())) << ": cannot play " << Printable(Utf8Path(file)) << ": " << why
      << std::endl;
  return false;
}

}  // namespace

int CheckScriptFile(const std::filesystem::path& file, std::ostream& out, const PlayOptions& options) {
  std::ifstream in;
  if (!OpenScript(file, in, out)) return 2;
  try {
    CheckAll(in, options);
  } catch (const LineError& e) {
    return Wrong(Utf8Path(file.filename()), e, out);
  }
  return 0;
}

int PlayScriptFile(const std::filesystem::path& file, std::ostream& out, const PlayOptions& options) {
  std::ifstream in;
  if (!OpenScript(file, in, out)) return 2;
  return PlayScript(Utf8Path(file.filename()), in, out, options);
}

}  // namespace zumbra::script

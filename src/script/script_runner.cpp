/*
 * Turns a script into the events and the passing of time that a program running on the headless
 * backend sees. Next gives one queued event a call, or else lets one idle pass go by and reports
 * none, and reads further lines only when both are used up. Execute has ScriptCheck take a line
 * and runs its handler from the command table, which queues events or passes or acts at once.
 * Finish deals with the lines left once the program has ended, where only checks are allowed. Fail
 * stops the script at the first error or unmet expectation.
 */
#include "script/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string_view>
#include <utility>

#include "loop/game_state.h"
#include "platform/utf8.h"
#include "script/png_shot.h"
#include "script/work_folder.h"
#include "toolkit/random.h"

namespace zumbra::script {
namespace {

// Thrown by a handler for a line it cannot carry out; Next and Finish turn it into Fail with
// status 2, while an unmet expectation calls Fail itself with 1.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Upper and lower case digits both pass, and all six must be read: #FF8000 gives 255, 128 and 0,
// while a stray character stops from_chars short of the end. On false the three outputs are left
// as they were.
bool ParseColour(const std::string& text, uint8_t& r, uint8_t& g, uint8_t& b) {
  if (text.size() != 7 || text[0] != '#') return false;
  unsigned value = 0;
  auto [p, ec] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
  if (ec != std::errc() || p != text.data() + 7) return false;
  r = (value >> 16) & 0xFF;
  g = (value >> 8) & 0xFF;
  b = value & 0xFF;
  return true;
}

}  // namespace

ScriptRunner::ScriptRunner(std::string scriptName, LineReader& reader, std::optional<Line> first, ScriptCheck check,
                           Program& program, HeadlessBackend& backend, std::ostream& out)
    : scriptName_(std::move(scriptName)),
      reader_(reader),
      pending_(std::move(first)),
      check_(check),
      program_(program),
      backend_(backend),
      out_(out),
      names_(program, backend) {}

// The status only goes up: a 1 after a 2 leaves 2. With stopping_ set, Next gives no more events
// and Finish reads no more lines, so the line that fails is the last one run. The name and the
// message may quote the script, hence Printable for both.
void ScriptRunner::Fail(const Line& line, const std::string& message, int status) {
  out_ << Printable(scriptName_) << ":" << line.number << ": " << Printable(message) << std::endl;
  if (status > status_) status_ = status;
  stopping_ = true;
  program_.App.Terminate();
}

int ScriptRunner::Number(const Line& line, size_t index) {
  int64_t v = 0;
  // A missing argument is reported as an empty text. The range is tested on 64 bits, before the
  // cast could cut the value.
  if (index >= line.args.size() || !ParseWhole(line.args[index], v) || v < INT32_MIN || v > INT32_MAX)
    throw ScriptError("'" + line.command + "' needs a number, not '" +
                      (index < line.args.size() ? line.args[index] : "") + "'");
  return static_cast<int>(v);
}

Event ScriptRunner::Mouse(EventKind kind, int x, int y, TMouseButton button) const {
  Event e;
  e.kind = kind;
  e.window = program_.Main->Native();
  e.x = x;
  e.y = y;
  e.button = button;
  // A press also names its button among the shift flags; a move leaves the flags alone, whatever
  // button it was given.
  if (kind == EventKind::MouseDown)
    e.shift = button == TMouseButton::mbLeft ? ssLeft : button == TMouseButton::mbRight ? ssRight : ssMiddle;
  return e;
}

void ScriptRunner::QueueKey(const Line& line) {
  // Modifiers come first, each followed by "+": ctrl+a, shift+home, alt+enter, ctrl+shift+left.
  std::string name = line.args[0];
  TShiftState shift = 0;
  // Goes round until a sweep removes nothing, so the order of the modifiers is free:
  // shift+ctrl+left loses shift+ in the first sweep and ctrl+ in the second. A prefix with nothing
  // after it stays and ends as an unknown key.
  for (bool more = true; more;) {
    more = false;
    for (const auto& [prefix, flag] :
         {std::pair<std::string_view, ShiftFlag>{"ctrl+", ssCtrl}, {"shift+", ssShift}, {"alt+", ssAlt}}) {
      if (name.size() > prefix.size() && name.starts_with(prefix)) {
        shift |= flag;
        name.erase(0, prefix.size());
        more = true;
      }
    }
  }
  Event down;
  down.kind = EventKind::KeyDown;
  down.shift = shift;
  Event press;
  press.kind = EventKind::KeyPress;
  // A key types its character as the window system gives it: nothing with Alt, nothing for a
  // letter or digit with Ctrl, #127 for Ctrl+Backspace, a capital letter with Shift.
  auto both = [&](Word key, char32_t ch) {
    down.key = key;
    queued_.push_back(down);
    if ((shift & ssAlt) != 0) ch = 0;
    if (ch != 0) {
      press.ch = ch;
      queued_.push_back(press);
    }
  };
  const bool ctrl = (shift & ssCtrl) != 0;
  if (name == "escape") return both(VK_ESCAPE, 27);
  if (name == "enter") return both(VK_RETURN, 13);
  if (name == "backspace") return both(VK_BACK, ctrl ? 127 : 8);
  if (name == "left") return both(VK_LEFT, 0);
  if (name == "right") return both(VK_RIGHT, 0);
  if (name == "home") return both(VK_HOME, 0);
  if (name == "end") return both(VK_END, 0);
  if (name == "delete") return both(VK_DELETE, 0);
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    const char letter = (shift & ssShift) != 0 ? static_cast<char>(name[0] - 'a' + 'A') : name[0];
    // The key code is the capital's whatever the modifiers: a gives key 65 and character 97,
    // shift+a 65 and 65, ctrl+a key 65 with no character.
    return both(static_cast<Word>(name[0] - 'a' + 'A'), ctrl ? 0 : letter);
  }
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return both(static_cast<Word>(name[0]), ctrl || (shift & ssShift) != 0 ? 0 : name[0]);
  if (name.size() >= 2 && name[0] == 'f') {
    int64_t n = 0;
    // f5 becomes VK_F1 + 4; f0 and f13 fall through to the error. A plain f was already taken as a
    // letter above.
    if (ParseWhole(name.substr(1), n) && n >= 1 && n <= 12) return both(static_cast<Word>(VK_F1 + n - 1), 0);
  }
  throw ScriptError("unknown key '" + line.args[0] + "'");
}

// The static table is built once, so pointers into it stay valid. ScriptCheck reads the same rows,
// so a change here also changes what a script may hold and what its lines cost. Press and
// Activation each serve two commands and look at line.command to tell them apart.
const std::vector<ScriptRunner::Command>& ScriptRunner::Commands() {
  // name, fewest and most arguments, whether it may run once the program has ended (the checks),
  // whether a recording may hold it, the user's events it gives, and what it does.
  static const std::vector<Command> commands = {
      {"clock", 1, 1, false, true, 0, &ScriptRunner::SetUpOnly},
      {"refresh", 1, 1, false, true, 0, &ScriptRunner::SetUpOnly},
      {"windowed", 0, 0, false, true, 0, &ScriptRunner::SetUpOnly},
      {"table", 5, 5, false, true, 0, &ScriptRunner::SetUpOnly},
      {"seed", 1, 1, false, false, 0, &ScriptRunner::Seed},
      {"frame", 1, 1, false, false, 0, &ScriptRunner::Frame},
      {"tick", 0, 1, false, false, 0, &ScriptRunner::Tick},
      {"wait", 1, 1, false, true, 0, &ScriptRunner::Wait},
      {"pass", 1, SIZE_MAX, false, true, 0, &ScriptRunner::Pass},
      {"event", 2, 6, false, true, 1, &ScriptRunner::RawEvent},
      {"move", 2, 2, false, true, 1, &ScriptRunner::Move},
      {"press", 2, 3, false, true, 1, &ScriptRunner::Press},
      {"click", 2, 3, false, false, 2, &ScriptRunner::Press},
      {"key", 1, 1, false, false, 1, &ScriptRunner::QueueKey},
      {"type", 1, 1, false, true, 1, &ScriptRunner::Type},
      {"activate", 0, 0, false, true, 1, &ScriptRunner::Activation},
      {"deactivate", 0, 0, false, true, 1, &ScriptRunner::Activation},
      {"close", 0, 0, false, false, 1, &ScriptRunner::CloseWindow},
      {"quit", 0, 0, false, true, 1, &ScriptRunner::Quit},
      {"music-end", 0, 0, false, true, 1, &ScriptRunner::MusicEnd},
      {"set", 2, 2, false, false, 0, &ScriptRunner::Set},
      {"copy", 2, 2, false, false, 0, &ScriptRunner::Copy},
      {"shot", 1, 1, false, false, 0, &ScriptRunner::Shot},
      {"dump", 0, 1, false, true, 0, &ScriptRunner::Dump},
      {"print", 0, SIZE_MAX, false, false, 0, &ScriptRunner::Print},
      {"expect", 3, 3, true, false, 0, &ScriptRunner::Expect},
      {"expect-pixel", 3, 4, true, false, 0, &ScriptRunner::ExpectPixel},
      {"expect-file", 2, 2, true, false, 0, &ScriptRunner::ExpectFile},
  };
  return commands;
}

const ScriptRunner::Command* ScriptRunner::FindCommand(const std::string& name) {
  for (const Command& command : Commands())
    if (name == command.name) return &command;
  return nullptr;
}

bool ScriptRunner::IsCommand(const std::string& name) { return FindCommand(name) != nullptr; }

void ScriptRunner::Run(const Command& command, const Line& line) {
  if (line.args.size() < command.minArgs || line.args.size() > command.maxArgs)
    throw ScriptError("wrong number of arguments to '" + line.command + "'");
  (this->*command.run)(line);
}

void ScriptRunner::Expect(const Line& line) {
  const std::string& name = line.args[0];
  const std::string& op = line.args[1];
  const std::string& wanted = line.args[2];
  const Value actual = names_.Get(name);
  bool ok = false;
  // The kind of the value named decides which comparisons exist: numbers take all six, texts only
  // ==, != and contains.
  if (!std::holds_alternative<std::string>(actual)) {
    double w = 0;
    // A wanted number must stand without quotes. Whole and fractional values are then compared as
    // double, so a value of 5 equals both 5 and 5.0.
    if (line.quoted[2] || !ParseWhole(wanted, w)) throw ScriptError(name + " is a number; compare it with a number");
    const double n = std::holds_alternative<int64_t>(actual) ? static_cast<double>(std::get<int64_t>(actual))
                                                             : std::get<double>(actual);
    if (op == "==")
      ok = n == w;
    else if (op == "!=")
      ok = n != w;
    else if (op == "<")
      ok = n < w;
    else if (op == "<=")
      ok = n <= w;
    else if (op == ">")
      ok = n > w;
    else if (op == ">=")
      ok = n >= w;
    else
      throw ScriptError("operator '" + op + "' does not compare numbers");
  } else {
    const std::string& s = std::get<std::string>(actual);
    if (op == "==")
      ok = s == wanted;
    else if (op == "!=")
      ok = s != wanted;
    else if (op == "contains")
      ok = s.find(wanted) != std::string::npos;
    else
      throw ScriptError("operator '" + op + "' does not compare texts");
  }
  if (!ok) {
    const bool text = std::holds_alternative<std::string>(actual);
    Fail(line,
         "expected " + name + " " + op + " " + (line.quoted[2] ? "\"" + wanted + "\"" : wanted) + ", got " +
             (text ? "\"" + ToText(actual) + "\"" : ToText(actual)),
         1);
  }
}

void ScriptRunner::ExpectPixel(const Line& line) {
  // X Y #RRGGBB, or X Y == #RRGGBB, or X Y != #RRGGBB
  const int x = Number(line, 0), y = Number(line, 1);
  const std::string op = line.args.size() == 4 ? line.args[2] : "==";
  const std::string& colour = line.args.back();
  if (op != "==" && op != "!=") throw ScriptError("expect-pixel compares with == or !=");
  uint8_t r = 0, g = 0, b = 0;
  if (!ParseColour(colour, r, g, b)) throw ScriptError("a colour is written #RRGGBB");
  const HeadlessBackend::Window* w = backend_.FindWindow(program_.Main->Native());
  // No frame yet counts as an unmet expectation, status 1; Shot treats the same case as an error,
  // status 2.
  if (!w || w->frame.Empty()) return Fail(line, "expected a presented frame, got none", 1);
  if (!w->frame.Contains(x, y))
    return Fail(line, "pixel " + std::to_string(x) + "," + std::to_string(y) + " lies outside the frame", 1);
  const uint16_t got = w->frame.At(x, y);
  // The wanted colour is first brought to the frame's 16 bits, so colours that differ only in bits
  // lost there count as equal. The outer comparison fails == on a mismatch and != on a match.
  if ((got == Rgb565(r, g, b)) != (op == "==")) {
    Rgb c = ExpandRgb565(got);
    char actual[8];
    std::snprintf(actual, sizeof actual, "#%02X%02X%02X", c.r, c.g, c.b);
    Fail(line,
         "expected pixel " + std::to_string(x) + "," + std::to_string(y) + " " + op + " " + colour + ", got " + actual,
         1);
  }
}

void ScriptRunner::ExpectFile(const Line& line) {
  const std::string& state = line.args[1];
  if (state != "exists" && state != "missing") throw ScriptError("expect-file PATH exists|missing");
  std::error_code ec;
  // Passing an error code makes a path that cannot be examined count as missing instead of
  // throwing; a folder counts as missing too.
  const bool exists = std::filesystem::is_regular_file(PathToRead(line.args[0]), ec);
  if (exists != (state == "exists"))
    Fail(line, "expected file \"" + line.args[0] + "\" " + state + ", got " + (exists ? "exists" : "missing"), 1);
}

void ScriptRunner::Seed(const Line& line) { RandSeed(static_cast<uint32_t>(Number(line, 0))); }

void ScriptRunner::Frame(const Line& line) { frameMs_ = Number(line, 0); }

// Setting the count instead of adding to it loses nothing: a line runs only when no idle passes
// are left. tick 0 leads straight on to the next line.
void ScriptRunner::Tick(const Line& line) { idlePasses_ = line.args.empty() ? 1 : Number(line, 0); }

// Moves the clock without an idle pass, so Next goes on to the following line in the same call.
void ScriptRunner::Wait(const Line& line) { backend_.AdvanceClock(static_cast<uint32_t>(Number(line, 0))); }

void ScriptRunner::Move(const Line& line) {
  queued_.push_back(Mouse(EventKind::MouseMove, Number(line, 0), Number(line, 1), TMouseButton::mbLeft));
}

void ScriptRunner::Press(const Line& line) {
  TMouseButton button = TMouseButton::mbLeft;
  if (line.args.size() == 3) {
    const std::string& b = line.args[2];
    if (b == "right")
      button = TMouseButton::mbRight;
    else if (b == "middle")
      button = TMouseButton::mbMiddle;
    else if (b != "left")
      throw ScriptError("a button is left, right or middle");
  }
  const int x = Number(line, 0), y = Number(line, 1);
  // The pointer is moved to the spot first; Execute gives out this move, and the press waits in
  // the queue for the next call.
  if (line.command == "click") queued_.push_back(Mouse(EventKind::MouseMove, x, y, button));
  queued_.push_back(Mouse(EventKind::MouseDown, x, y, button));
}

// Gives key presses without key-downs, one for each decoded character; an empty text queues
// nothing and the script goes on to its next line.
void ScriptRunner::Type(const Line& line) {
  for (char32_t ch : DecodeUtf8(line.args[0])) {
    Event e;
    e.kind = EventKind::KeyPress;
    e.ch = ch;
    queued_.push_back(e);
  }
}

void ScriptRunner::Activation(const Line& line) {
  Event e;
  e.kind = line.command == "activate" ? EventKind::Activate : EventKind::Deactivate;
  queued_.push_back(e);
}

void ScriptRunner::CloseWindow(const Line&) {
  Event e;
  e.kind = EventKind::Close;
  // The form in focus as the line runs, which need not be the main one; the window is 0 when there
  // is none.
  TForm* active = program_.App.FocusedForm();
  e.window = active ? active->Native() : 0;
  queued_.push_back(e);
}

void ScriptRunner::Quit(const Line&) {
  Event e;
  e.kind = EventKind::Quit;
  queued_.push_back(e);
}

void ScriptRunner::MusicEnd(const Line&) {
  backend_.EndMusic();
  Event e;
  e.kind = EventKind::MusicEnd;
  queued_.push_back(e);
}

void ScriptRunner::Set(const Line& line) { names_.Set(line.args[0], line.args[1]); }

void ScriptRunner::Copy(const Line& line) {
  std::ifstream from(PathToRead(line.args[0]), std::ios::binary);
  if (!from) throw ScriptError("cannot read " + line.args[0]);
  const std::string bytes{std::istreambuf_iterator<char>(from), std::istreambuf_iterator<char>()};
  if (from.bad()) throw ScriptError("cannot read " + line.args[0]);
  written_.Write(line.args[1], bytes);
}

void ScriptRunner::Shot(const Line& line) {
  const HeadlessBackend::Window* w = backend_.FindWindow(program_.Main->Native());
  if (!w || w->frame.Empty()) throw ScriptError("there is no frame to write to " + line.args[0] + " yet");
  std::string png;
  // The picture is made whole in memory, so a failed encoding leaves no file written.
  const std::string reason = EncodePng(w->frame, png);
  if (!reason.empty()) throw ScriptError("cannot make the picture for " + line.args[0] + ": " + reason);
  written_.Write(line.args[0], png);
}

void ScriptRunner::Dump(const Line& line) {
  if (line.args.empty()) {
    out_ << names_.DumpState() << std::endl;
    return;
  }
  const std::string difference = FirstDifference(line.args[0], names_.DumpState());
  if (!difference.empty()) Fail(line, "the final state differs from the recorded one: " + difference, 1);
}

// Take lets a set-up line through while no other line has come, so one that gets as far as the
// runner is refused here.
void ScriptRunner::SetUpOnly(const Line& line) {
  throw ScriptError("'" + line.command + "' belongs at the start of a script, before any other line");
}

void ScriptRunner::Pass(const Line& line) {
  for (size_t i = 0; i < line.args.size(); ++i) {
    const int ms = Number(line, i);
    if (ms < 0) throw ScriptError("a pass cannot go back in time: " + line.args[i]);
    // The passes only gather here. After pass 16 17, IdlePass takes the 16 in the same call of
    // Next and the 17 in the one after.
    passes_.push_back(static_cast<uint32_t>(ms));
  }
}

void ScriptRunner::RawEvent(const Line& line) {
  const std::string& kind = line.args[0];
  auto count = [&](size_t n) {
    if (line.args.size() != n + 1) throw ScriptError("'event " + kind + "' takes " + std::to_string(n) + " numbers");
  };
  Event e;
  if (kind == "key-down") {
    count(2);
    e.kind = EventKind::KeyDown;
    e.key = static_cast<Word>(Number(line, 1));
    e.shift = static_cast<TShiftState>(Number(line, 2));
  } else if (kind == "key-press") {
    count(1);
    e.kind = EventKind::KeyPress;
    e.ch = static_cast<char32_t>(Number(line, 1));
  } else if (kind == "mouse-move" || kind == "mouse-down") {
    const bool down = kind == "mouse-down";
    count(down ? 5 : 4);
    e.kind = down ? EventKind::MouseDown : EventKind::MouseMove;
    e.window = Number(line, 1);
    e.x = Number(line, 2);
    e.y = Number(line, 3);
    if (down) {
      const int button = Number(line, 4);
      if (button < 0 || button > 2) throw ScriptError("a button is 0 (left), 1 (right) or 2 (middle)");
      e.button = static_cast<TMouseButton>(button);
    }
    // The flags come last: fifth number after a button, fourth without one. They are taken as
    // written, while Mouse works them out from the button.
    e.shift = static_cast<TShiftState>(Number(line, down ? 5 : 4));
  } else if (kind == "close") {
    count(1);
    e.kind = EventKind::Close;
    e.window = Number(line, 1);
  } else {
    throw ScriptError("an event is key-down, key-press, mouse-move, mouse-down or close, not '" + kind + "'");
  }
  queued_.push_back(e);
}

void ScriptRunner::Print(const Line& line) {
  for (const std::string& name : line.args) out_ << name << "=" << ToText(names_.Get(name)) << std::endl;
}

bool ScriptRunner::IsCheck(const Command& command, const Line& line) const {
  // A dump with the recorded state is a check too: it may follow the program's end.
  return command.check || (command.run == &ScriptRunner::Dump && !line.args.empty());
}

// True means a pass has gone by, for which Next reports no event and returns to the program.
// Recorded passes go first, each with its own length; after frame 16 and tick 3, three calls move
// the clock by 16 ms each.
bool ScriptRunner::IdlePass() {
  if (!passes_.empty()) {
    backend_.AdvanceClock(passes_.front());
    passes_.pop_front();
    return true;
  }
  if (idlePasses_ > 0) {
    --idlePasses_;
    backend_.AdvanceClock(static_cast<uint32_t>(frameMs_));
    return true;
  }
  return false;
}

bool ScriptRunner::Execute(const Line& line, Event& event) {
  // Take comes first: it refuses an unknown command, so the lookup below cannot give null, and it
  // refuses a line over the limits before the line has done anything.
  check_.Take(line);
  const Command* command = FindCommand(line.command);
  Run(*command, line);
  if (IsCheck(*command, line) || queued_.empty()) return false;
  event = queued_.front();
  queued_.pop_front();
  return true;
}

// False stands for the end of the script as well as for a line that cannot be read; stopping_
// tells Next which it was.
bool ScriptRunner::NextLine(Line& line) {
  if (pending_) {
    line = std::move(*pending_);
    pending_.reset();
    return true;
  }
  try {
    return reader_.Next(line);
  } catch (const LineError& e) {
    // The script changed under the driver since it was checked: it stops here.
    out_ << Printable(scriptName_) << ":" << e.number << ": " << Printable(e.what()) << std::endl;
    status_ = std::max(status_, 2);
    stopping_ = true;
    program_.App.Terminate();
    return false;
  }
}

bool ScriptRunner::Next(Event& event) {
  if (stopping_) return false;
  if (!queued_.empty()) {
    event = queued_.front();
    queued_.pop_front();
    return true;
  }
  if (IdlePass()) return false;
  Line line;
  while (NextLine(line)) {
    try {
      if (Execute(line, event)) return true;
    } catch (const std::exception& e) {
      // A line the driver cannot carry out (an unknown name, a value that does not fit, a file
      // it cannot write) is the script's error, whatever raised it.
      Fail(line, e.what(), 2);
    }
    if (stopping_) return false;
    // The line may have asked for passes; the first is taken at once and the rest by later calls.
    if (IdlePass()) return false;
  }
  if (!stopping_) EndProgram();
  return false;
}

void ScriptRunner::EndProgram() {
  // The end of the script: the window system closes the main window.
  stopping_ = true;
  // stopping_ is already set, so a look for an event while the window closes finds none and cannot
  // bring the program back here. Terminate follows even if Close leaves the window open.
  if (program_.Main && !program_.App.Terminated()) program_.Main->Close();
  program_.App.Terminate();
}

// For a program that ended before its script did. Events and passes still waiting are not given
// out any more, and when stopping_ is set, by the script's end or a failure, no line is read.
void ScriptRunner::Finish() {
  Line line;
  while (!stopping_ && NextLine(line)) {
    const Command* command = FindCommand(line.command);
    // Take has not seen the line yet, so the command may be unknown here; it gets the same
    // message.
    if (!command || !IsCheck(*command, line)) {
      Fail(line, "the program has ended; only checks may follow", 2);
      break;
    }
    try {
      check_.Take(line);
      Run(*command, line);
    } catch (const std::exception& e) {
      Fail(line, e.what(), 2);
    }
  }
}

}  // namespace zumbra::script

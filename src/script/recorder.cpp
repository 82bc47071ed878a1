/*
 * Stands between the program and the real backend, passing events through and writing each as a
 * script line that can be played again. Times are written as differences from `written_`, the
 * moment the last line or pass accounts for. Polls that find nothing gather in `passes_` and must
 * be written out before any later line, or the differences would no longer add up. The first
 * failed write ends the recording but not the game.
 */
#include "script/recorder.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "platform/file_path.h"
#include "platform/log.h"
#include "platform/utf8.h"
#include "records/records_file.h"

namespace zumbra::script {
namespace {

constexpr uint32_t kFlushEveryMs = 1000;  // a crash loses at most the last second
// Keeps one "pass" line from growing without end while no event comes.
constexpr int kPassesPerLine = 32;

// The left button gets no word, so a "press" line without one means left.
const char* ButtonName(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbRight: return " right";
    case TMouseButton::mbMiddle: return " middle";
    default: return "";
  }
}

// The shift state of a plain press: the button itself and no other key or button.
TShiftState ButtonShift(TMouseButton button) {
  return button == TMouseButton::mbLeft ? ssLeft : button == TMouseButton::mbRight ? ssRight : ssMiddle;
}

}  // namespace

// The text a"b\c becomes "a\"b\\c". Going byte by byte is sound for UTF-8, where no byte of a
// longer character equals a quote or a backslash.
std::string QuotedText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

Recorder::Recorder(Backend& inner, const std::filesystem::path& file)
    : inner_(inner), file_(file), out_(file, std::ios::binary | std::ios::trunc) {
  if (!out_) throw std::runtime_error(std::strerror(errno));
  // All three start equal, so the first difference counts from the "clock" line.
  clock_ = written_ = flushed_ = inner_.Milliseconds();
  RecordSet table;
  LoadRecords(table);
  out_ << "# Zumbra 3! " ZUMBRA_VERSION
          " recording. Watch it: zumbra3 --replay FILE; check it headless:\n"
          "# zumbra3-script --recording --dir FOLDER-WITH-DATA FILE.\n";
  WriteLine("clock " + std::to_string(clock_));
  WriteLine("refresh " + std::to_string(inner_.FrameIntervalMs()));
  // Empty places are written too, so the replay starts from this very table.
  for (int place = 1; place <= 10; ++place) {
    WriteLine("table " + std::to_string(place) + " " + QuotedText(table.RecordNames[place]) + " " +
              std::to_string(table.RecordScores[place]) + " " + std::to_string(table.RecordSpareA[place]) + " " +
              std::to_string(table.RecordSpareB[place]));
  }
  // Brings a write error to light while the constructor can still throw it; once `started_` is
  // set, a failure is only logged.
  Flush();
  if (failed_) throw std::runtime_error("cannot write to it");
  started_ = true;
}

Recorder::~Recorder() = default;

void Recorder::StartsInWindow() {
  // Must come before the first poll: a script's set-up ends at its first other command, and
  // "windowed" is part of the set-up.
  WriteLine("windowed");
  Flush();
}

void Recorder::WriteLine(const std::string& line) {
  // After a failure nothing more is written, so the file never goes on after a gap.
  if (failed_) return;
  out_ << line << '\n';
  Check();
}

void Recorder::Check() {
  if (failed_ || out_) return;
  failed_ = true;
  // At the start the constructor says so; later the game plays on, and this is the one word of it.
  if (started_) LogLine("the recording " + Utf8Path(file_) + " stops here: it cannot be written any more");
}

void Recorder::EndPasses() {
  if (passCount_ == 0) return;
  // Each entry brings its own leading space, as in "pass 0 16 17".
  WriteLine("pass" + passes_);
  passes_.clear();
  passCount_ = 0;
}

void Recorder::Flush() {
  EndPasses();
  if (!failed_) out_.flush();
  Check();
  // Moved on even after a failure, so that later polls do not each flush again.
  flushed_ = inner_.Milliseconds();
}

bool Recorder::PollEvent(Event& event) {
  // The hook runs before the clock is read, so the time it takes counts towards this poll.
  if (lookHook_) lookHook_();
  clock_ = inner_.Milliseconds();
  if (clock_ - flushed_ >= kFlushEveryMs) Flush();
  if (!inner_.PollEvent(event)) {
    // With `written_` at 100, empty polls at 100, 116 and 133 give "pass 0 16 17". An event at 140
    // then writes that line, "wait 7" and the event's own line.
    passes_ += " " + std::to_string(clock_ - written_);
    written_ = clock_;
    if (++passCount_ == kPassesPerLine) EndPasses();
    return false;
  }
  // Showing a window again changes nothing the program keeps; its time goes with the next line.
  if (event.kind != EventKind::Expose) {
    EndPasses();
    if (clock_ != written_) WriteLine("wait " + std::to_string(clock_ - written_));
    written_ = clock_;
    WriteEvent(event);
  }
  return true;
}

// No poll comes during a long or endless wait, so what is pending goes to the file first.
void Recorder::WaitEvent(int timeoutMs) {
  // The program worked out the wait on a clock that stood still meanwhile.
  if (timeoutMs < 0 || timeoutMs >= static_cast<int>(kFlushEveryMs)) Flush();
  // Takes off the time spent since the last poll: a wait of 40 asked for at 5000 becomes 25 at
  // 5015. It stops at 0, so a late timed wait never turns negative.
  if (timeoutMs > 0) timeoutMs = std::max(0, timeoutMs - static_cast<int>(inner_.Milliseconds() - clock_));
  inner_.WaitEvent(timeoutMs);
}

void Recorder::WriteEvent(const Event& e) {
  const NativeWindow main = mainWindow_ ? mainWindow_() : 0;
  const std::string at = std::to_string(e.x) + " " + std::to_string(e.y);
  switch (e.kind) {
    case EventKind::MouseMove:
      // The short form holds neither window nor shift, so it serves only where both are the plain
      // ones; any other move is written in full.
      if (e.window == main && e.shift == 0) return WriteLine("move " + at);
      return WriteLine("event mouse-move " + std::to_string(e.window) + " " + at + " " + std::to_string(e.shift));
    case EventKind::MouseDown:
      if (e.window == main && e.shift == ButtonShift(e.button)) return WriteLine("press " + at + ButtonName(e.button));
      return WriteLine("event mouse-down " + std::to_string(e.window) + " " + at + " " +
                       std::to_string(static_cast<int>(e.button)) + " " + std::to_string(e.shift));
    case EventKind::KeyDown:
      return WriteLine("event key-down " + std::to_string(e.key) + " " + std::to_string(e.shift));
    case EventKind::KeyPress:
      // A character the language's texts hold as it is; the rest (control characters, what no
      // UTF-8 can hold) by its number.
      if (IsTypedCharacter(e.ch)) {
        std::string typed;
        AppendUtf8(typed, e.ch);
        return WriteLine("type " + QuotedText(typed));
      }
      return WriteLine("event key-press " + std::to_string(static_cast<uint32_t>(e.ch)));
    case EventKind::Close: return WriteLine("event close " + std::to_string(e.window));
    case EventKind::Quit: return WriteLine("quit");
    case EventKind::Activate: return WriteLine("activate");
    case EventKind::Deactivate: return WriteLine("deactivate");
    case EventKind::MusicEnd: return WriteLine("music-end");
    // PollEvent already holds these back.
    case EventKind::Expose: return;
  }
}

// The flush lets the second stream read everything recorded so far. The dump goes only into the
// returned text, and the recording itself continues without it.
std::string Recorder::SoFar(const std::string& dumpNow) {
  Flush();
  std::ifstream in(file_, std::ios::binary);
  std::string script{std::istreambuf_iterator<char>(in), {}};
  return script + "dump " + QuotedText(dumpNow) + "\n";
}

// Must be the last call, as it closes the file.
void Recorder::Finish(const std::string& finalDump) {
  EndPasses();
  WriteLine("dump " + QuotedText(finalDump));
  Flush();
  out_.close();
}

}  // namespace zumbra::script

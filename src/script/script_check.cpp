/*
 * Judges a script's lines one by one, in their order, without running them. Take looks the command
 * up in the runner's own table, so both agree on names, argument counts and what a recording may
 * hold, then adds the line's cost to two running totals: virtual time through Spend and work
 * through Ask. Flags kept from line to line hold set-up lines to the start and a recording's final
 * state to the end. The totals only grow, so each script needs a ScriptCheck of its own.
 */
#include "script/script_check.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/utf8.h"
#include "script/script_runner.h"
#include "script/work_folder.h"

namespace zumbra::script {
namespace {

constexpr std::string_view kRecordingStart = "# Zumbra 3! ";
constexpr std::string_view kRecordingWord = " recording.";

bool IsSetUp(const std::string& command) {
  return command == "clock" || command == "refresh" || command == "windowed" || command == "table";
}

// The argument at `index` as a count or a time: a whole number from 0 up.
uint64_t Amount(const Line& line, size_t index) {
  const std::string& text = line.args[index];
  int64_t value = 0;
  // A quoted number is refused, and the upper bound keeps the value within the int the runner
  // reads it into. A negative number gets past this test to have its own message below.
  if (line.quoted[index] || !ParseWhole(text, value) || value > INT32_MAX)
    throw std::runtime_error("'" + line.command + "' needs a number, not '" + text + "'");
  if (value < 0)
    throw std::runtime_error(line.command == "pass" ? "a pass cannot go back in time: " + text
                                                    : "'" + line.command + "' takes a number from 0 up, not " + text);
  return static_cast<uint64_t>(value);
}

}  // namespace

bool StartsAsRecording(std::string_view firstLine) {
  // The blank that ends the first mark may also begin the second, so nothing need stand between
  // them.
  return firstLine.starts_with(kRecordingStart) && firstLine.find(kRecordingWord) != std::string_view::npos;
}

void ScriptCheck::Spend(uint64_t ms) {
  playedMs_ += ms;
  if (playedMs_ > maxPlayMs_)
    throw std::runtime_error("the script would play for more than " + std::to_string(maxPlayMs_ / 3600000) + " hours" +
                             (maxPlayMs_ < 3600000 ? " (" + std::to_string(maxPlayMs_) + " ms)" : ""));
}

void ScriptCheck::Ask(uint64_t work) {
  work_ += work;
  if (work_ > maxWork_)
    throw std::runtime_error("the script asks for more than " + std::to_string(maxWork_) +
                             " frames' worth of work (an event counts " + std::to_string(kEventWork) + ")");
}

void ScriptCheck::Take(const Line& line) {
  const ScriptRunner::Command* command = ScriptRunner::FindCommand(line.command);
  if (!command) throw std::runtime_error("unknown command '" + line.command + "'");
  if (kind_ == ScriptKind::Recording && !command->recorded)
    throw std::runtime_error("'" + line.command + "' is not a line of a recording");
  if (line.args.size() < command->minArgs || line.args.size() > command->maxArgs)
    throw std::runtime_error("wrong number of arguments to '" + line.command + "'");
  if (ended_) throw std::runtime_error("a recording ends with its final state; nothing may follow it");
  if (IsSetUp(line.command)) {
    if (started_)
      throw std::runtime_error("'" + line.command + "' belongs at the start of a script, before any other line");
    // Returning before started_ is set lets several set-up lines follow each other.
    return;
  }
  started_ = true;
  const std::string& name = line.command;
  if (name == "frame") {
    frameMs_ = Amount(line, 0);
  } else if (name == "tick") {
    const uint64_t passes = line.args.empty() ? 1 : Amount(line, 0);
    // With a frame of 16 ms, tick 100 spends 1600 ms and asks 100 passes. Both factors are at most
    // INT32_MAX, so the product fits 64 bits.
    Spend(std::max<uint64_t>(frameMs_, 1) * passes);
    Ask(passes);
  } else if (name == "wait") {
    Spend(Amount(line, 0));
  } else if (name == "pass") {
    // Passes of 0, 16 and 17 ms spend 1 + 16 + 17 = 34 ms and ask 3 units of work.
    for (size_t i = 0; i < line.args.size(); ++i) Spend(std::max<uint64_t>(Amount(line, i), 1));
    Ask(line.args.size());
  } else if (command->events > 0) {
    // A typed text gives one key press for each character it decodes to, broken bytes included.
    const uint64_t each = name == "type" ? DecodeUtf8(line.args[0]).size() : 1;
    // Typing abc asks 4 * 1 * 3 = 12, a click 4 * 2 = 8 for its move and its press.
    Ask(kEventWork * command->events * each);
  } else if (name == "copy") {
    CheckRelativeGamePath(line.args[0]);
    CheckRelativeGamePath(line.args[1]);
  } else if (name == "shot" || name == "expect-file") {
    CheckRelativeGamePath(line.args[0]);
  } else if (name == "dump" && kind_ == ScriptKind::Recording) {
    if (line.args.size() != 1 || !line.quoted[0])
      throw std::runtime_error("a recording's 'dump' gives its final state");
    ended_ = true;
  }
}

}  // namespace zumbra::script

#pragma once
// Plays the user: each time one of the program's loops asks the backend for an event, the runner
// carries out script lines until one of them yields an event or an idle pass.
#include <deque>
#include <iosfwd>
#include <optional>
#include <string>

#include "script/names.h"
#include "script/script.h"
#include "script/script_check.h"
#include "script/work_folder.h"

namespace zumbra::script {

class ScriptRunner {
 public:
  // Plays the lines `reader` gives, `first` (when there is one) before them: the set-up lines
  // before it have been put in force already. Each line is checked again as it runs.
  ScriptRunner(std::string scriptName, LineReader& reader, std::optional<Line> first, ScriptCheck check,
               Program& program, HeadlessBackend& backend, std::ostream& out);

  // The backend's event source.
  bool Next(Event& event);
  // After the program has ended: the remaining checks run against the final state; any other
  // line is an error.
  void Finish();

  // 0 all well, 1 a check failed, 2 the script itself is wrong.
  int Status() const { return status_; }

  // Whether a line may begin with this word.
  static bool IsCommand(const std::string& name);

  // One command of the language: its word, its fewest and most arguments, whether it may still
  // run once the program has ended (the checks), whether a recording may hold it, how many of the
  // user's events it gives the program (`type`: that many for each character), and what it does.
  struct Command {
    const char* name;
    size_t minArgs, maxArgs;
    bool check;
    bool recorded;
    unsigned events;
    void (ScriptRunner::*run)(const Line&);
  };
  static const Command* FindCommand(const std::string& name);

 private:
  static const std::vector<Command>& Commands();
  void Run(const Command& command, const Line& line);
  bool NextLine(Line& line);  // false at the end of the script, or once it could not be read

  void SetUpOnly(const Line& line);  // clock, refresh and table, found after the start
  void Pass(const Line& line);
  void RawEvent(const Line& line);
  void Seed(const Line& line);
  void Frame(const Line& line);
  void Tick(const Line& line);
  void Wait(const Line& line);
  void Move(const Line& line);
  void Press(const Line& line);  // press and click
  void Type(const Line& line);
  void Activation(const Line& line);  // activate and deactivate
  void CloseWindow(const Line& line);
  void Quit(const Line& line);
  void MusicEnd(const Line& line);
  void Set(const Line& line);
  void Copy(const Line& line);
  void Shot(const Line& line);
  void Dump(const Line& line);
  void Print(const Line& line);
  void Expect(const Line& line);
  void ExpectPixel(const Line& line);
  void ExpectFile(const Line& line);

  bool Execute(const Line& line, Event& event);  // true when the line yields an event
  bool IsCheck(const Command& command, const Line& line) const;
  bool IdlePass();  // true when an idle pass is due, with the clock moved on for it
  void Fail(const Line& line, const std::string& message, int status);
  int Number(const Line& line, size_t index);
  Event Mouse(EventKind kind, int x, int y, TMouseButton button) const;
  void QueueKey(const Line& line);
  void EndProgram();

  std::string scriptName_;
  LineReader& reader_;
  std::optional<Line> pending_;
  ScriptCheck check_;
  Program& program_;
  HeadlessBackend& backend_;
  std::ostream& out_;
  Names names_;
  WrittenFiles written_;
  int frameMs_ = 16;
  int idlePasses_ = 0;
  std::deque<uint32_t> passes_;  // the clock's advance before each recorded idle pass still due
  std::deque<Event> queued_;
  int status_ = 0;
  bool stopping_ = false;
};

}  // namespace zumbra::script

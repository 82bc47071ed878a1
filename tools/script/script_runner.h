#pragma once
// Plays the user: each time one of the program's loops asks the backend for an event, the runner
// carries out script lines until one of them yields an event or an idle pass.
#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

#include "names.h"
#include "script.h"

namespace zumbra::script {

class ScriptRunner {
 public:
  ScriptRunner(std::string scriptName, std::vector<Line> lines, Program& program, HeadlessBackend& backend,
               std::ostream& out);

  // The backend's event source.
  bool Next(Event& event);
  // After the program has ended: the remaining checks run against the final state; any other
  // line is an error.
  void Finish();

  // 0 all well, 1 a check failed, 2 the script itself is wrong.
  int Status() const { return status_; }

 private:
  bool Execute(const Line& line, Event& event);  // true when the line yields an event
  void Check(const Line& line);
  void Fail(const Line& line, const std::string& message, int status);
  void Need(const Line& line, size_t min, size_t max);
  int Number(const Line& line, size_t index);
  Event Mouse(EventKind kind, int x, int y, TMouseButton button) const;
  void QueueKey(const Line& line);
  void EndProgram();

  std::string scriptName_;
  std::vector<Line> lines_;
  size_t next_ = 0;
  Program& program_;
  HeadlessBackend& backend_;
  std::ostream& out_;
  Names names_;
  int frameMs_ = 16;
  int idlePasses_ = 0;
  std::deque<Event> queued_;
  int status_ = 0;
  bool stopping_ = false;
};

}  // namespace zumbra::script

#pragma once
// This test program started again as a child process that runs one case of its own, the way two
// games on one machine are two processes. The child waits for its standard input to end before
// it begins, so that several children can be let go at once.
#include <windows.h>

#include <string>

namespace zumbra::test {

class OwnChild {
 public:
  // Starts the child with only the cases `filter` names and `variable` set to `value` in its
  // environment (UTF-8); throws std::runtime_error when it cannot.
  OwnChild(const std::string& filter, const char* variable, const std::string& value);
  // A child not waited for is ended: a test that stopped half-way leaves nothing running.
  ~OwnChild();
  OwnChild(const OwnChild&) = delete;
  OwnChild& operator=(const OwnChild&) = delete;

  // Ends the child's standard input, which lets it begin.
  void Go();
  // Waits for the child's end: its exit status.
  DWORD Finish();
  DWORD Id() const { return process_.dwProcessId; }

 private:
  PROCESS_INFORMATION process_{};
  HANDLE go_ = nullptr;
  bool finished_ = false;
};

// In the child: waits until the parent lets it go (its standard input ends).
void WaitToGo();

}  // namespace zumbra::test

#pragma once
// Another program started by a test, talking with it one byte at a time over its standard input
// and output; its standard error is the test's. Each system starts it its own way (posix/,
// windows/).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zumbra::test {

class ChildProgram {
 public:
  // Starts `program` with `arguments` (UTF-8); throws std::runtime_error when it cannot.
  ChildProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments);
  // A program not waited for is killed: a test that stopped half-way leaves nothing running.
  ~ChildProgram();
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  // The next byte the program writes, or -1 when it ended without one.
  int Read();
  // Gives the program a byte to read; false when it can no longer read one.
  bool Write(char byte);
  // Waits for the program's end: its exit status, or -1 when it did not end by exiting.
  int Finish();

 private:
  struct System;
  std::unique_ptr<System> system_;
};

}  // namespace zumbra::test

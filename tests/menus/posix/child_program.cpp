/*
 * Runs a program with fork and exec and joins it to the test by two pipes. The constructor keeps
 * the test's end of each, which Read and Write use one byte at a time, without a buffer. Finish
 * reaps the child and marks it finished, so that the destructor neither kills it nor waits for it
 * again.
 */
#include "child_program.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace zumbra::test {

struct ChildProgram::System {
  pid_t pid = -1;
  int toChild = -1;
  int fromChild = -1;
  bool finished = false;
};

ChildProgram::ChildProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments)
    : system_(std::make_unique<System>()) {
  int in[2], out[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("no pipe");
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  system_->pid = ::fork();
  if (system_->pid < 0) throw std::runtime_error("no fork");
  if (system_->pid == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  system_->toChild = in[1];
  system_->fromChild = out[0];
}

ChildProgram::~ChildProgram() {
  ::close(system_->toChild);
  ::close(system_->fromChild);
  if (!system_->finished) {
    ::kill(system_->pid, SIGKILL);
    ::waitpid(system_->pid, nullptr, 0);
  }
}

int ChildProgram::Read() {
  // Unsigned, so that a byte 0xFF comes back as 255 and is not mistaken for -1.
  unsigned char byte;
  return ::read(system_->fromChild, &byte, 1) == 1 ? byte : -1;
}

bool ChildProgram::Write(char byte) { return ::write(system_->toChild, &byte, 1) == 1; }

int ChildProgram::Finish() {
  int status = 0;
  // Set before the wait: a reaped pid may be given to another process, which the destructor's
  // SIGKILL would then hit.
  system_->finished = true;
  if (::waitpid(system_->pid, &status, 0) != system_->pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace zumbra::test

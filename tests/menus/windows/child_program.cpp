/*
 * Runs a program with CreateProcessW, its standard input and output joined to the test by two
 * anonymous pipes. The arguments are quoted into a single command line, which the program splits
 * again. Read and Write then block on the test's ends of the pipes. Finish leaves the process
 * handle open, and the destructor closes it after ending a program that was not waited for.
 */
#include "child_program.h"

#include <windows.h>

#include <stdexcept>

#include "platform/file_path.h"

namespace zumbra::test {
namespace {

// One argument as the C runtime of the program started splits its command line: in quotes, a
// quote escaped, and the backslashes before a quote (or the closing one) doubled.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are held back until the next character shows what they mean. In a\"b the one
    // backslash before the quote becomes 2 * 1 + 1 = 3, giving a\\\"b; in a\b it stays single.
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

}  // namespace

struct ChildProgram::System {
  PROCESS_INFORMATION process{};
  HANDLE toChild = nullptr;
  HANDLE fromChild = nullptr;
  bool finished = false;
};

ChildProgram::ChildProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments)
    : system_(std::make_unique<System>()) {
  // The program's ends of the pipes are inherited; the test's ends are not.
  SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
  HANDLE childIn = nullptr, childOut = nullptr;
  if (!CreatePipe(&childIn, &system_->toChild, &inherited, 0) ||
      !CreatePipe(&system_->fromChild, &childOut, &inherited, 0))
    throw std::runtime_error("no pipe");
  // Otherwise the program would inherit the writing end of its own input and never see that input
  // end.
  SetHandleInformation(system_->toChild, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(system_->fromChild, HANDLE_FLAG_INHERIT, 0);

  std::wstring commandLine = Quoted(program.wstring());
  for (const std::string& argument : arguments) commandLine += L" " + Quoted(PathFromUtf8(argument).wstring());
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = childIn;
  startup.hStdOutput = childOut;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  // CreateProcessW may write into the command line, so it gets the string's own buffer.
  // Inheritance must be on (TRUE) for the pipe ends to reach the program.
  const bool started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                      &startup, &system_->process);
  // While the test held childOut, the pipe would still have a writer, and Read would block after
  // the program's end instead of returning -1.
  CloseHandle(childIn);
  CloseHandle(childOut);
  if (!started) throw std::runtime_error("cannot start " + Utf8Path(program));
  CloseHandle(system_->process.hThread);
}

ChildProgram::~ChildProgram() {
  CloseHandle(system_->toChild);
  CloseHandle(system_->fromChild);
  if (system_->process.hProcess) {
    if (!system_->finished) {
      TerminateProcess(system_->process.hProcess, 1);
      // TerminateProcess only asks for the end; the wait makes sure of it.
      WaitForSingleObject(system_->process.hProcess, INFINITE);
    }
    CloseHandle(system_->process.hProcess);
  }
}

int ChildProgram::Read() {
  unsigned char byte;
  DWORD read = 0;
  return ReadFile(system_->fromChild, &byte, 1, &read, nullptr) && read == 1 ? byte : -1;
}

bool ChildProgram::Write(char byte) {
  DWORD written = 0;
  return WriteFile(system_->toChild, &byte, 1, &written, nullptr) && written == 1;
}

int ChildProgram::Finish() {
  system_->finished = true;
  DWORD status = 0;
  if (WaitForSingleObject(system_->process.hProcess, INFINITE) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(system_->process.hProcess, &status))
    return -1;
  return static_cast<int>(status);
}

}  // namespace zumbra::test

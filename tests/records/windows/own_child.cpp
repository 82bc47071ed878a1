/*
 * Runs the test program again under a gtest filter, with its task in an environment variable and a
 * pipe as its standard input. Nothing is written to the pipe: closing the test's end is the
 * signal, which WaitToGo in the child sees as the end of input. Finish gives that signal itself
 * before it waits, so it needs no Go first.
 */
#include "windows/own_child.h"

#include <stdexcept>
#include <vector>

#include "platform/file_path.h"

namespace zumbra::test {

OwnChild::OwnChild(const std::string& filter, const char* variable, const std::string& value) {
  std::vector<wchar_t> program(32768);
  if (!GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())))
    throw std::runtime_error("no name of the test program");
  // The child's end of the pipe is inherited; the test's end is not.
  SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
  HANDLE childIn = nullptr;
  if (!CreatePipe(&childIn, &go_, &inherited, 0)) throw std::runtime_error("no pipe");
  // A child that inherited this write end, its own or an earlier child's, would keep the pipe
  // open, and closing go_ here would no longer end the input.
  SetHandleInformation(go_, HANDLE_FLAG_INHERIT, 0);

  // The filter and the program's name hold no quote; the program's path may hold spaces.
  std::wstring commandLine =
      L"\"" + std::wstring(program.data()) + L"\" --gtest_filter=" + PathFromUtf8(filter).wstring();
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = childIn;
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  const std::wstring name = PathFromUtf8(variable).wstring();
  // The child gets a copy of this process's environment, so the variable is set only around the
  // start.
  SetEnvironmentVariableW(name.c_str(), PathFromUtf8(value).wstring().c_str());
  const bool started = CreateProcessW(program.data(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                      &startup, &process_);
  SetEnvironmentVariableW(name.c_str(), nullptr);
  CloseHandle(childIn);
  if (!started) throw std::runtime_error("cannot start the test program again");
  CloseHandle(process_.hThread);
}

OwnChild::~OwnChild() {
  if (go_) CloseHandle(go_);
  if (!process_.hProcess) return;
  if (!finished_) {
    TerminateProcess(process_.hProcess, 1);
    // Termination is asynchronous; after this wait the child no longer holds its files open.
    WaitForSingleObject(process_.hProcess, INFINITE);
  }
  CloseHandle(process_.hProcess);
}

void OwnChild::Go() {
  if (go_) CloseHandle(go_);
  go_ = nullptr;
}

DWORD OwnChild::Finish() {
  Go();
  finished_ = true;
  DWORD status = 0;
  if (WaitForSingleObject(process_.hProcess, INFINITE) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(process_.hProcess, &status))
    return DWORD(-1);
  return status;
}

void WaitToGo() {
  char byte;
  DWORD read = 0;
  // Once the last write end is closed, ReadFile fails with a broken pipe, which ends the loop.
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &read, nullptr) && read > 0) {
  }
}

}  // namespace zumbra::test

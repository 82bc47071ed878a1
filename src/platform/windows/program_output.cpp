#include "platform/program_output.h"

#include <cstdio>

#include "platform/windows/handles.h"

namespace zumbra {
namespace {

bool Connected(DWORD stream) {
  const HANDLE handle = GetStdHandle(stream);
  return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void SayToUser(const std::string& text, bool error) {
  const DWORD stream = error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
  if (Connected(stream)) {
    std::FILE* file = error ? stderr : stdout;
    std::fputs(text.c_str(), file);
    std::fflush(file);
    return;
  }
  const std::wstring wide = Wide(text);
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    // The console's own call writes every letter, whatever its code page. The prompt came back
    // when the program started, so the text begins on a line of its own.
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (console != INVALID_HANDLE_VALUE) {
      const std::wstring line = L"\r\n" + wide;
      DWORD written = 0;
      WriteConsoleW(console, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
      CloseHandle(console);
      FreeConsole();
      return;
    }
    FreeConsole();
  }
  MessageBoxW(nullptr, wide.c_str(), L"Zumbra 3!", MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

}  // namespace zumbra

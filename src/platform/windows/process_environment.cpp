/*
 * Asks Windows for the program's arguments, its name, environment values and the roaming folder
 * through the wide-character calls. The text goes out as UTF-8 through one helper; the folder
 * stays a path, empty when the system gives none.
 */
#include "platform/process_environment.h"

#include <shlobj.h>
#include <windows.h>

#include <cstdlib>

#include "platform/file_path.h"

namespace zumbra {
namespace {

std::string Utf8(const wchar_t* wide) { return Utf8Path(std::filesystem::path(wide)); }

}  // namespace

std::vector<std::string> ProgramArguments(int, char**) {
  std::vector<std::string> arguments;
  int count = 0;
  if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    // Starts at 1 because the first entry is the program itself.
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
  }
  return arguments;
}

const char* ProgramName() noexcept {
  // Read once, on the first line logged: the name of the program's file without ".exe".
  static const std::string name = [] {
    try {
      wchar_t file[MAX_PATH + 1] = {};
      const DWORD length = GetModuleFileNameW(nullptr, file, MAX_PATH + 1);
      // A path cut short returns the full buffer size, MAX_PATH + 1, and so falls back to the
      // fixed name.
      return length > 0 && length <= MAX_PATH ? Utf8(std::filesystem::path(file).stem().c_str())
                                              : std::string("zumbra3");
    } catch (...) {
      return std::string("zumbra3");
    }
  }();
  // The string is static, so the pointer stays good after the return.
  return name.c_str();
}

std::string EnvironmentValue(const char* name) {
  const std::wstring wideName = std::filesystem::path(name).wstring();
  const wchar_t* value = _wgetenv(wideName.c_str());
  // An unset variable and an empty one both read as "".
  return value ? Utf8(value) : "";
}

std::filesystem::path RoamingAppDataFolder() {
  PWSTR folder = nullptr;
  std::filesystem::path path;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder))) path = folder;
  CoTaskMemFree(folder);
  return path;
}

}  // namespace zumbra

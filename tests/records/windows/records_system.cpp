#include "records_system.h"

#include <windows.h>

namespace zumbra::test {

// Windows' pipes live in \\.\pipe\ and its devices in \\.\, never in a folder.
bool MakePipe(const std::filesystem::path&) { return false; }
bool MakeNullDevice(const std::filesystem::path&) { return false; }
// Windows 10 can name a socket in a folder (AF_UNIX), which Wine cannot; the tests leave it out.
bool MakeSocket(const std::filesystem::path&) { return false; }

bool RunningAsRoot() { return false; }

bool KeepsPermissionBits() { return false; }

int64_t CurrentProcess() { return GetCurrentProcessId(); }

// The system's own words for it differ between Windows and Wine and by language; the save's part is fixed.
std::string NoFolderReason() { return "its folder: "; }

}  // namespace zumbra::test

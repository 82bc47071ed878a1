#pragma once
// What the records tests ask of the system below std::filesystem, each system its own way
// (posix/, windows/): the odd things that can stand where the table should be, and who runs the tests.
#include <cstdint>
#include <filesystem>
#include <string>

namespace zumbra::test {

// Each makes that kind of thing at `path`; false where this system or this user cannot make one
// in a folder (Windows keeps its pipes and devices out of the file system's folders).
bool MakePipe(const std::filesystem::path& path);
bool MakeSocket(const std::filesystem::path& path);
bool MakeNullDevice(const std::filesystem::path& path);  // the same device as the null device

// True where permission bits do not bind the tests (root); never on Windows, where a read-only
// file stays read-only for an administrator too.
bool RunningAsRoot();

// True where files and folders carry POSIX permission bits (Windows has access lists instead).
bool KeepsPermissionBits();

// This process's number, as a save names its temporary files.
int64_t CurrentProcess();

// The words of the line of a save whose folder is not there.
std::string NoFolderReason();

}  // namespace zumbra::test

#pragma once
// A pipe with a name in the file system: something that looks like a file, opens like one and
// never ends. Windows has none (its named pipes live in a namespace of their own, not among the
// files), so there the cases that need one are left out and MakeNamedPipe is never called.
#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zumbra::test {

#ifdef _WIN32
inline constexpr bool kFilesCanBePipes = false;
inline bool MakeNamedPipe(const std::filesystem::path&) { return false; }
#else
inline constexpr bool kFilesCanBePipes = true;
inline bool MakeNamedPipe(const std::filesystem::path& file) { return ::mkfifo(file.c_str(), 0600) == 0; }
#endif

}  // namespace zumbra::test

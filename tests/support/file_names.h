#pragma once
// A path as this system compares file names: letter for letter on POSIX, in any letter case on
// Windows, whose file systems find a file whatever the case it is asked for in. Two paths that
// name the same place have the same key.
#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <string>

namespace zumbra::test {

inline std::filesystem::path FileNameKey(const std::filesystem::path& path) {
#ifdef _WIN32
  std::wstring name = path.lexically_normal().wstring();
  std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return std::towlower(c); });
  return name;
#else
  return path.lexically_normal();
#endif
}

}  // namespace zumbra::test

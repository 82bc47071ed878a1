#pragma once
// Setting and clearing an environment variable for the code under test, on POSIX and on Windows.
#include <cstdlib>

namespace zumbra::test {

inline void SetEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value);
#else
  setenv(name, value, 1);
#endif
}

inline void ClearEnvironment(const char* name) {
#ifdef _WIN32
  _putenv_s(name, "");
#else
  unsetenv(name);
#endif
}

}  // namespace zumbra::test

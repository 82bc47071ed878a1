#pragma once
#include <cctype>
#include <string>

namespace zumbra::test {

// A readable case name made fit for GoogleTest: letters and digits kept, the rest "_".
inline std::string CaseName(const char* text) {
  std::string name;
  for (const char* p = text; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

}  // namespace zumbra::test

#pragma once
// Names for the cases of a parameterised suite, so that a failing case says which it is
// ("LevelTable.RowForHits/Hits229") rather than the bytes of its parameter.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace zumbra::test {

// A readable case name made fit for GoogleTest: letters and digits kept, a minus sign before a
// digit spelt "Minus", every other run of characters one "_" ("x 400, y -100.5" gives
// "x_400_y_Minus100_5").
inline std::string CaseName(std::string_view text) {
  std::string name;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    if (std::isalnum(ch)) {
      name += static_cast<char>(ch);
    } else if (ch == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      name += "Minus";
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// The name generator for a suite whose parameter prints itself (a PrintTo beside its type): the
// case is named by what it prints.
struct NamedAsPrinted {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return CaseName(::testing::PrintToString(info.param));
  }
};

}  // namespace zumbra::test

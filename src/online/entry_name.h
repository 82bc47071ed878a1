#pragma once
// A name in the online table is what the local table could hold: one to ten letters, each one that
// Windows-1251 has (the records file's code page).
#include <optional>
#include <string>
#include <string_view>

namespace zumbra::online {

inline constexpr size_t kMaxNameLetters = 10;

// Why `utf8` cannot be a name of the table, or nothing when it can.
std::optional<std::string> WhyNotAName(std::string_view utf8);

}  // namespace zumbra::online

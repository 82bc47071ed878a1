#pragma once
// A line for whoever started the program, on standard error, after the program's name: what went
// wrong where the game goes on without telling the player.
#include <string_view>

namespace zumbra {

void LogLine(std::string_view text) noexcept;

}  // namespace zumbra

#pragma once
// The codes of the cheat console, and what the frame tick does with the one typed.
#include <string>
#include <vector>

#include "menus/menu_context.h"

namespace zumbra {

// The code texts are settings; these are their values, tested in this order.
struct CheatCode {
  std::string text;
  int mode;
};
const std::vector<CheatCode>& CheatCodes();
// What the address code shows.
extern const char* const kWebAddress;

// The frame tick's code step: the code waiting in the main window's Label1 is matched (exactly:
// same letters, same case, nothing trimmed) and the effect of CheatMode applied.
void ProcessCheatCode(MenuContext& menus);

// The grave accent or the tilde during play opens the console; the key goes no further.
void OpenCheatConsole(MenuContext& menus, char32_t& key);

}  // namespace zumbra

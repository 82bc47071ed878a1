/*
 * Stops the frame timer and opens the console during play, then acts on the text typed there. The
 * console's close handler stores that text, sets CheatPending and restarts the timer.
 * ProcessCheatCode clears the flag and turns the text into CheatMode, which selects the effect.
 */
#include "menus/cheat_codes.h"

#include "loop/game_state.h"
#include "toolkit/clamped.h"

namespace zumbra {

const char* const kWebAddress = "Zumbra 3! на сайте студии «Звонкий выстрел»: https://zvonkiy-vystrel.example/zumbra3";

const std::vector<CheatCode>& CheatCodes() {
  static const std::vector<CheatCode> codes = {
      {"blueprint", 1}, {"tempo low", 2}, {"bail", 3},     {"hopz", 4},  {"tempo high", 5},
      {"href", 14},     {"howdy", 15},    {"promote", 16}, {"demo", 16}, {"trailer", 16},
  };
  return codes;
}

void ProcessCheatCode(MenuContext& menus) {
  Game.CheatPending = 0;
  const std::string& typed = menus.TypedCode;
  for (const CheatCode& code : CheatCodes())
    if (typed == code.text) Game.CheatMode = static_cast<uint8_t>(code.mode);
  // A text that matches nothing repeats the last accepted code's effect.
  switch (Game.CheatMode) {
    case 2: menus.Timer.SetInterval(5); break;
    case 3: menus.CloseMainWindow(); break;
    case 4: CountUp(Game.Hits, 100); break;
    case 5: menus.Timer.SetInterval(0); break;
    case 14: menus.ShowMessage(kWebAddress); break;
    case 15: menus.ShowMessage("Hello, world!"); break;
    case 16:
      Game.NextScreen = ScreenQuitAsk;
      Game.FadeRising = 0;
      break;
    // Modes 0 and 1 have no effect here; the value just stays in CheatMode.
    default: break;
  }
}

void OpenCheatConsole(MenuContext& menus, char32_t& key) {
  if (Game.CurScreen != ScreenPlay || (key != U'`' && key != U'~')) return;
  // Must come before OpenConsole, because closing the console enables the timer again.
  menus.Timer.SetEnabled(false);
  key = U' ';
  menus.OpenConsole();
}

}  // namespace zumbra

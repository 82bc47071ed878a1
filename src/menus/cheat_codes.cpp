#include "menus/cheat_codes.h"

#include "loop/game_state.h"
#include "menus/cheat_console_form.h"
#include "platform/application.h"
#include "shell/main_form.h"

namespace zumbra {

const char* const kWebAddress = "Zumbra 3! на сайте студии «Звонкий выстрел»: https://zvonkiy-vystrel.example/zumbra3";

const std::vector<CheatCode>& CheatCodes() {
  static const std::vector<CheatCode> codes = {
      {"blueprint", 1}, {"tempo low", 2}, {"bail", 3},  {"hopz", 4},    {"tempo high", 5},
      {"href", 14},     {"howdy", 15},    {"promote", 16}, {"demo", 16}, {"trailer", 16},
  };
  return codes;
}

void ProcessCheatCode(TMainForm& form) {
  Game.CheatPending = 0;
  const std::string& typed = form.Label1.Caption;
  for (const CheatCode& code : CheatCodes())
    if (typed == code.text) Game.CheatMode = static_cast<uint8_t>(code.mode);
  // A text that matches nothing repeats the last accepted code's effect.
  switch (Game.CheatMode) {
    case 2:
      form.DXTimer.SetInterval(5);
      break;
    case 3:
      form.Close();
      break;
    case 4:
      Game.Hits += 100;
      break;
    case 5:
      form.DXTimer.SetInterval(0);
      break;
    case 14:
      form.App().ShowMessage(kWebAddress);
      break;
    case 15:
      form.App().ShowMessage("Hello, world!");
      break;
    case 16:
      Game.NextScreen = ScreenQuitAsk;
      Game.FadeRising = 0;
      break;
    default:
      break;
  }
}

void OpenCheatConsole(TMainForm& form, char32_t& key) {
  if (Game.CurScreen != ScreenPlay || (key != U'`' && key != U'~')) return;
  form.DXTimer.SetEnabled(false);
  key = U' ';
  Form3->ShowModal();
}

}  // namespace zumbra

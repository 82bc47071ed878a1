#include "menus/cheat_console_form.h"

#include "loop/game_state.h"
#include "menus/intro_window.h"

namespace zumbra {

TForm3::TForm3(Application& app, std::string& typedCode, TDXTimer& timer)
    : TForm(app, "Form3", "Cheat form", Kind::Overlay), typedCode_(typedCode), timer_(timer) {
  LayOutIntroWindow(*this, Image1);
  WhiteLabel(Prompt, 24, 128, "Arial", 15, true, "ВВЕДИТЕ КОД И НАЖМИТЕ ENTER");
  Prompt.Width = 263;
  Prompt.Height = 18;
  Label2.Visible = false;
  IntroEditBox(Edit1, 32, 160, 0);  // no limit to a code's length
  Edit1.OnKeyDown = [this](Word& key, TShiftState shift) { Edit1KeyDown(key, shift); };
  for (TControl* c : std::initializer_list<TControl*>{&Image1, &Prompt, &Label2, &Edit1}) AddControl(c);
  ActiveControl = &Edit1;

  OnActivate = [this] { FormActivate(); };
  OnClose = [this](TCloseAction& action) { FormClose(action); };
}

TForm3::~TForm3() = default;

void TForm3::FormActivate() {
  LoadIntroPicture(*this, Image1);
  Repaint();
}

void TForm3::Edit1KeyDown(Word& key, TShiftState) {
  if (key != VK_RETURN) return;
  Label2.Caption = Edit1.Text();
  Close();
}

void TForm3::FormClose(TCloseAction&) {
  // However the console closes, the last code confirmed with Enter goes to the game, and the
  // game goes on.
  typedCode_ = Label2.Caption;
  Game.CheatPending = 1;
  timer_.SetEnabled(true);
}

}  // namespace zumbra

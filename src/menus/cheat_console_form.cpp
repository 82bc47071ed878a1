#include "menus/cheat_console_form.h"

#include "loop/game_state.h"
#include "shell/intro_picture.h"
#include "shell/main_form.h"

namespace zumbra {

TForm3* Form3 = nullptr;

TForm3::TForm3(Application& app) : TForm(app, "Form3", "Cheat form", Kind::Overlay) {
  Form3 = this;
  SetBorderStyle(TBorderStyle::bsNone);
  SetClientWidth(320);
  SetClientHeight(200);
  SetPosition(TPosition::poScreenCenter);
  Color = clBlack;

  Image1.Width = 320;
  Image1.Height = 200;
  Prompt.Left = 24;
  Prompt.Top = 128;
  Prompt.Width = 263;
  Prompt.Height = 18;
  Prompt.Font.Name = "Arial";
  Prompt.Font.SetHeight(15);
  Prompt.Font.Bold = true;
  Prompt.Font.Color = clWhite;
  Prompt.Transparent = true;
  Prompt.Caption = "ВВЕДИТЕ КОД И НАЖМИТЕ ENTER";
  Label2.Visible = false;
  Edit1.Left = 32;
  Edit1.Top = 160;
  Edit1.Width = 249;
  Edit1.Height = 22;
  Edit1.Font.Name = "MS Sans Serif";
  Edit1.Font.SetHeight(13);
  Edit1.MaxLength = 0;
  Edit1.OnKeyDown = [this](Word& key, TShiftState shift) { Edit1KeyDown(key, shift); };
  for (TControl* c : std::initializer_list<TControl*>{&Image1, &Prompt, &Label2, &Edit1}) AddControl(c);
  ActiveControl = &Edit1;

  OnActivate = [this] { FormActivate(); };
  OnClose = [this](TCloseAction& action) { FormClose(action); };
}

TForm3::~TForm3() {
  if (Form3 == this) Form3 = nullptr;
}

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
  MainForm->Label1.Caption = Label2.Caption;
  Game.CheatPending = 1;
  MainForm->DXTimer.SetEnabled(true);
}

}  // namespace zumbra

#include "shell/loading_form.h"

#include "menus/intro_window.h"
#include "toolkit/application.h"

namespace zumbra {

TForm2::TForm2(Application& app) : TForm(app, "Form2", "Init/Load form", Kind::Window) {
  LayOutIntroWindow(*this, Image1);
  Gauge1.Left = 24;
  Gauge1.Top = 152;
  Gauge1.Width = 273;
  Gauge1.Height = 12;
  Gauge1.MinValue = 0;
  Gauge1.MaxValue = 100;
  Gauge1.ShowText = false;
  WhiteLabel(Label1, 16, 168, "MS Sans Serif", 13, false, "Загрузка...");
  WhiteLabel(Label2, 91, 168, "MS Sans Serif", 13, false, "");
  for (TControl* control : std::initializer_list<TControl*>{&Image1, &Gauge1, &Label1, &Label2}) AddControl(control);
  // The window stands after a failed loading: closing it, by the window system or with Esc or
  // "[", ends the program, which did not start.
  OnClose = [this](TCloseAction&) { App().Terminate(1); };
  KeyPreview = true;
  OnKeyDown = [this](Word& key, TShiftState) {
    if (key == VK_ESCAPE) Close();
  };
  OnKeyPress = [this](char32_t& key) {
    if (key == U'[') Close();
  };
}

void TForm2::MouseDown(TMouseButton, TShiftState, int, int) {
  if (TForm* main = App().MainForm()) main->Activate();
}
TForm2::~TForm2() = default;

}  // namespace zumbra

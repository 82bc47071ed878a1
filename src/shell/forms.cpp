/*
 * Sets up a borderless black 320 by 200 window with a picture, a gauge and two labels, and
 * publishes it in a global pointer until it is destroyed. A click on it activates the main window;
 * closing it ends the program.
 */
#include "shell/forms.h"

#include "platform/application.h"

namespace zumbra {

TForm2* Form2 = nullptr;

TForm2::TForm2(Application& app) : TForm(app, "Form2", "Init/Load form", Kind::Window) {
  Form2 = this;
  SetBorderStyle(TBorderStyle::bsNone);
  SetClientWidth(320);
  SetClientHeight(200);
  SetPosition(TPosition::poScreenCenter);
  Color = clBlack;

  Image1.Left = 0;
  Image1.Top = 0;
  Image1.Width = 320;
  Image1.Height = 200;
  Gauge1.Left = 24;
  Gauge1.Top = 152;
  Gauge1.Width = 273;
  Gauge1.Height = 12;
  Gauge1.MinValue = 0;
  Gauge1.MaxValue = 100;
  Gauge1.ShowText = false;
  for (TLabel* label : {&Label1, &Label2}) {
    label->Top = 168;
    label->Font.Name = "MS Sans Serif";
    label->Font.SetHeight(13);
    label->Font.Color = clWhite;
    label->Transparent = true;
  }
  Label1.Left = 16;
  Label1.Caption = "Загрузка...";
  Label2.Left = 91;
  for (TControl* control : std::initializer_list<TControl*>{&Image1, &Gauge1, &Label1, &Label2}) AddControl(control);
  // Closing the window that stands after a failed loading ends the program.
  OnClose = [this](TCloseAction&) { App().Terminate(); };
}

void TForm2::MouseDown(TMouseButton, TShiftState, int, int) {
  if (TForm* main = App().MainForm()) main->Activate();
}
TForm2::~TForm2() {
  // A window built later takes the pointer over, so an older one going away must not clear it.
  if (Form2 == this) Form2 = nullptr;
}

}  // namespace zumbra

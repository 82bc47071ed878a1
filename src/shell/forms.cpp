#include "shell/forms.h"

namespace zumbra {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;

TForm1::TForm1(Application& app) : TForm(app, "Form1", "Name enter form", Kind::Overlay) { Form1 = this; }
TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

TForm2::TForm2(Application& app) : TForm(app, "Form2", "Init/Load form", Kind::Window) {
  Form2 = this;
  SetBorderStyle(TBorderStyle::bsNone);
  SetClientWidth(320);
  SetClientHeight(200);
  SetPosition(TPosition::poScreenCenter);
}
TForm2::~TForm2() {
  if (Form2 == this) Form2 = nullptr;
}

TForm3::TForm3(Application& app) : TForm(app, "Form3", "Cheat form", Kind::Overlay) { Form3 = this; }
TForm3::~TForm3() {
  if (Form3 == this) Form3 = nullptr;
}

}  // namespace zumbra

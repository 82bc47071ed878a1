#pragma once
// The three windows beside the main one, created hidden at start-up: the name entry of a new
// record, the loading window and the cheat console.
#include "platform/controls.h"
#include "platform/form.h"

namespace zumbra {

class TForm1 : public TForm {  // name entry, shown modally over the main window
 public:
  explicit TForm1(Application& app);
  ~TForm1() override;
};

class TForm2 : public TForm {  // the loading window: a small borderless window of its own
 public:
  explicit TForm2(Application& app);
  ~TForm2() override;

  TImage Image1;  // the intro picture, filling the window
  TGauge Gauge1;
  TLabel Label1;  // "Загрузка..."
  TLabel Label2;  // the stage

  // While the window stands after a failed loading, a click on it is taken as the player coming
  // back to the program: the main window's activation, which runs the loading again.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
};

class TForm3 : public TForm {  // cheat console, shown modally over the main window
 public:
  explicit TForm3(Application& app);
  ~TForm3() override;
};

extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;

}  // namespace zumbra

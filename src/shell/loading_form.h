#pragma once
// The loading window: a small borderless window of its own, shown while the pictures load, with
// the intro picture, a progress bar and the stage.
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace zumbra {

class TForm2 : public TForm {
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

}  // namespace zumbra

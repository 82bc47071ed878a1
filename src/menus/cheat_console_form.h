#pragma once
// The cheat console: a small window over the intro picture, opened during play with "`" or "~".
// The game stands still while it is open; the code confirmed with Enter goes to the main window
// when it closes, and the next frame tick acts on it.
#include <string>

#include "toolkit/controls.h"
#include "toolkit/dx_timer.h"
#include "toolkit/form.h"

namespace zumbra {

class TForm3 : public TForm {
 public:
  // When the console closes, the code goes into `typedCode` (the main window's hidden label) and
  // the frame timer, stopped while it was open, starts again.
  TForm3(Application& app, std::string& typedCode, TDXTimer& timer);
  ~TForm3() override;

  TImage Image1;
  TLabel Prompt;  // "ВВЕДИТЕ КОД И НАЖМИТЕ ENTER"
  TLabel Label2;  // hidden: the last code confirmed with Enter
  TEdit Edit1;

  void FormActivate();
  void FormClose(TCloseAction& action);
  void Edit1KeyDown(Word& key, TShiftState shift);

 private:
  std::string& typedCode_;
  TDXTimer& timer_;
};

}  // namespace zumbra

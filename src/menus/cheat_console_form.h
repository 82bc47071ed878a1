#pragma once
// The cheat console: a small window over the intro picture, opened during play with "`" or "~".
// The game stands still while it is open; the code confirmed with Enter goes to the main window
// when it closes, and the next frame tick acts on it.
#include "platform/controls.h"
#include "platform/form.h"

namespace zumbra {

class TForm3 : public TForm {
 public:
  explicit TForm3(Application& app);
  ~TForm3() override;

  TImage Image1;
  TLabel Prompt;  // "ВВЕДИТЕ КОД И НАЖМИТЕ ENTER"
  TLabel Label2;  // hidden: the last code confirmed with Enter
  TEdit Edit1;

  void FormActivate();
  void FormClose(TCloseAction& action);
  void Edit1KeyDown(Word& key, TShiftState shift);
};

extern TForm3* Form3;

}  // namespace zumbra

#pragma once
// The three windows beside the main one, created hidden at start-up: the name entry of a new
// record, the loading window and the cheat console.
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

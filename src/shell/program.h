#pragma once
// The whole program on a backend: the application object and the four windows, created in the
// program's order. The real game runs one on SDL; the scripted driver and the tests build fresh
// ones on the headless backend and throw them away.
#include <memory>

#include "shell/forms.h"
#include "shell/main_form.h"
#include "toolkit/application.h"

namespace zumbra {

class Program {
 public:
  explicit Program(Backend& backend);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs the message loop until the main window closes or the program is ended; gives the
  // program's exit status.
  int Run();

  Application App;
  std::unique_ptr<TMainForm> Main;
  std::unique_ptr<TForm1> NameEntry;
  std::unique_ptr<TForm2> Loading;
  std::unique_ptr<TForm3> Console;
};

}  // namespace zumbra

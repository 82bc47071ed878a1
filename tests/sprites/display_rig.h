#pragma once
// A display on the headless backend, in a window, which the test initialises by hand.
#include "platform/headless/headless_backend.h"
#include "toolkit/application.h"
#include "toolkit/dx_draw.h"
#include "toolkit/form.h"

namespace zumbra::test {

struct DisplayRig {
  HeadlessBackend backend;
  Application app{backend};
  TForm form{app, "Main", "Main", TForm::Kind::Window};
  TDXDraw draw{form};

  DisplayRig(int width = 64, int height = 48) {
    draw.AutoInitialize = false;
    draw.Options = 0;  // windowed: the surface takes the client size
    form.SetClientWidth(width);
    form.SetClientHeight(height);
    form.Show();
  }
};

}  // namespace zumbra::test

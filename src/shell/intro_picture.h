#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace zumbra {

// Loads the intro picture into a dialog's picture at its activation. A file that cannot be read
// is reported in the error box, and the dialog goes on without its picture.
void LoadIntroPicture(TForm& window, TImage& image);

}  // namespace zumbra

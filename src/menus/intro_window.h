#pragma once
// The three small windows of the game (loading, name entry, cheat console) share one look: a
// borderless 320 x 200 window, centred, with the intro picture filling it, white text over the
// picture and a flat edit box.
#include <string>

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace zumbra {

void LayOutIntroWindow(TForm& window, TImage& picture);

// White text on the picture, the background showing through.
void WhiteLabel(TLabel& label, int left, int top, const char* font, int pixelHeight, bool bold, std::string caption);

// The one-line edit box, 249 x 22, in 13-pixel "MS Sans Serif".
void IntroEditBox(TEdit& edit, int left, int top, int maxLength);

// Loads the intro picture into a dialog's picture at its activation. A file that cannot be read
// is reported in the error box, and the dialog goes on without its picture.
void LoadIntroPicture(TForm& window, TImage& image);

}  // namespace zumbra

/*
 * Supplies the layout and picture loading that the small dialogs share. The name entry and the
 * cheat console call the layout helpers while being constructed and load the picture at each
 * activation.
 */
#include "menus/intro_window.h"

#include "toolkit/application.h"

namespace zumbra {

void LayOutIntroWindow(TForm& window, TImage& picture) {
  window.SetBorderStyle(TBorderStyle::bsNone);
  window.SetClientWidth(320);
  window.SetClientHeight(200);
  window.SetPosition(TPosition::poScreenCenter);
  window.Color = clBlack;
  // The picture matches the client area set above; change both sizes together.
  picture.Left = 0;
  picture.Top = 0;
  picture.Width = 320;
  picture.Height = 200;
}

void WhiteLabel(TLabel& label, int left, int top, const char* font, int pixelHeight, bool bold, std::string caption) {
  label.Left = left;
  label.Top = top;
  label.Font.Name = font;
  label.Font.SetHeight(pixelHeight);
  label.Font.Bold = bold;
  label.Font.Color = clWhite;
  label.Transparent = true;
  label.Caption = std::move(caption);
}

void IntroEditBox(TEdit& edit, int left, int top, int maxLength) {
  edit.Left = left;
  edit.Top = top;
  edit.Width = 249;
  edit.Height = 22;
  edit.Font.Name = "MS Sans Serif";
  edit.Font.SetHeight(13);
  edit.MaxLength = maxLength;
}

void LoadIntroPicture(TForm& window, TImage& image) {
  // Caught here so that the caller's activation continues: the name entry still has to load the
  // records and work out the place.
  try {
    image.LoadFromFile("data\\intro\\intro.bmp");
  } catch (const std::exception& error) {
    window.App().ShowException(error);
  }
}

}  // namespace zumbra

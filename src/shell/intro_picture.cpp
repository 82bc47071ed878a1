/*
 * Loads one fixed bitmap and catches std::exception only, so other throws reach the caller.
 */
#include "shell/intro_picture.h"

#include "platform/application.h"

namespace zumbra {

void LoadIntroPicture(TForm& window, TImage& image) {
  try {
    image.LoadFromFile("data\\intro\\intro.bmp");
  } catch (const std::exception& error) {
    window.App().ShowException(error.what());
  }
}

}  // namespace zumbra

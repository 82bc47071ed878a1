#pragma once
// The picture list as the main window declares it: 59 keys in their order, each with its
// transparency, all empty but the pointer's built-in picture. The loading fills them from files.
#include <string_view>

#include "toolkit/image_list.h"

namespace zumbra {

void DeclarePictures(TDXImageList& list);

// The pointer picture the program carries for before the loading: an arrow, 32 x 32, on the grey
// that is its colour key.
DecodedPicture BuiltInPointer();
inline constexpr TColor kPointerKey = 0x8D8D8D;  // red, green and blue 141

}  // namespace zumbra

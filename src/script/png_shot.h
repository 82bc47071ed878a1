#pragma once
#include <string>

#include "platform/surface16.h"

namespace zumbra::script {

// The frame as the bytes of an RGB PNG, into `png`; gives the reason when it cannot be made, else
// nothing.
std::string EncodePng(const Surface16& frame, std::string& png);

}  // namespace zumbra::script

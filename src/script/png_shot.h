#pragma once
#include <string>

#include "platform/surface16.h"

namespace zumbra::script {

// Writes the frame as an RGB PNG; false when the file cannot be written.
bool WritePng(const Surface16& frame, const std::string& file);

}  // namespace zumbra::script

#pragma once
#include <filesystem>
#include <string>

#include "platform/surface16.h"

namespace zumbra::script {

// Writes the frame as an RGB PNG; gives the reason when the file could not be written whole,
// else nothing.
std::string WritePng(const Surface16& frame, const std::filesystem::path& file);

}  // namespace zumbra::script

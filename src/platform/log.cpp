/*
 * Prints one line to stderr, giving its length since a string_view needs no terminator.
 */
#include "platform/log.h"

#include <cstdio>

#include "platform/process_environment.h"

namespace zumbra {

void LogLine(std::string_view text) noexcept {
  std::fprintf(stderr, "%s: %.*s\n", ProgramName(), static_cast<int>(text.size()), text.data());
}

}  // namespace zumbra

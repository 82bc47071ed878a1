#include "platform/log.h"

#include <cerrno>
#include <cstdio>

namespace zumbra {

void LogLine(std::string_view text) noexcept {
  std::fprintf(stderr, "%s: %.*s\n", program_invocation_short_name, static_cast<int>(text.size()), text.data());
}

}  // namespace zumbra

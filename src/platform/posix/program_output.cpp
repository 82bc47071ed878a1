/*
 * Writes the text as given, then flushes so it appears at once.
 */
#include "platform/program_output.h"

#include <cstdio>

namespace zumbra {

void SayToUser(const std::string& text, bool error) {
  std::FILE* stream = error ? stderr : stdout;
  std::fputs(text.c_str(), stream);
  std::fflush(stream);
}

}  // namespace zumbra

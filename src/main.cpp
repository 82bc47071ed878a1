// Zumbra 3! — the arcade shooting gallery.
#include <cstdio>
#include <exception>

#include "platform/sdl/sdl_backend.h"
#include "shell/program.h"

int main() {
  try {
    zumbra::SdlBackend backend;
    zumbra::Program program(backend);
    program.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zumbra3: %s\n", error.what());
    return 1;
  }
  return 0;
}

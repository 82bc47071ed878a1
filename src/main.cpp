// Zumbra 3! — the arcade shooting gallery.
#include <cstdio>
#include <exception>

#include "platform/sdl/sdl_backend.h"
#include "shell/program.h"

int main() {
  try {
    zumbra::SdlBackend backend;
    zumbra::Program program(backend);
    return program.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zumbra3: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "zumbra3: unknown error\n");
  }
  return 1;
}

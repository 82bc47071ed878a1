// Zumbra 3! — the arcade shooting gallery.
#include <exception>

#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/program.h"

int main() {
  try {
    zumbra::SdlBackend backend;
    zumbra::Program program(backend);
    return program.Run();
  } catch (const std::exception& error) {
    zumbra::LogLine(error.what());
  } catch (...) {
    zumbra::LogLine("unknown error");
  }
  return 1;
}

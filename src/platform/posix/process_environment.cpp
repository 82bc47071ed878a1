/*
 * Reads argv, the C library and the environment, and gives an empty value for what is absent.
 */
#include "platform/process_environment.h"

#include <cerrno>
#include <cstdlib>

namespace zumbra {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  // With argc 0 the range would start past its end.
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

const char* ProgramName() noexcept { return program_invocation_short_name; }

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::filesystem::path RoamingAppDataFolder() { return {}; }

}  // namespace zumbra

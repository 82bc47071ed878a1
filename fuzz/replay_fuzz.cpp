// A recording played, whatever it holds: the game on the headless backend with its own data, as
// `zumbra3 --replay` and the driver play what players send. Each input may play twenty seconds of the
// game's time at most, so that every input ends; what it makes the game do must end in an answer
// (played, a check failed, or refused), never a crash, a leak or undefined behaviour.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "script/play_script.h"

namespace {

std::filesystem::path& RecordsFile() {
  static std::filesystem::path file;
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The game finds its data in the build's folder; its records go to a scratch file of their own.
  std::filesystem::current_path(std::filesystem::path(ZUMBRA_DATA_DIR).parent_path());
  const std::filesystem::path shm = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  RecordsFile() = shm / ("zumbra3-replay-fuzz-" + std::to_string(::getpid()) + ".zu3");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zumbra::script::PlayOptions options;
  options.recording = true;
  options.recordsFile = RecordsFile();
  options.maxPlayMs = 20 * 1000;
  std::ostringstream said;
  zumbra::script::PlayScript("fuzz.zs", std::string(reinterpret_cast<const char*>(data), size), said, options);
  std::error_code ec;
  std::filesystem::remove(RecordsFile(), ec);
  return 0;
}

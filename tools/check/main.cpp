// zumbra3-check --data DIR --scratch FOLDER --name NAME --score N < RECORDING
// Judges one submitted recording for the online table (online/recording_verdict.h) and prints the
// verdict as one line of JSON: {"accepted":…,"reason":…,"name":…,"score":…,"playedMs":…}. DIR is
// the game's data folder. Before it reads the recording it bounds itself (server/sandbox.h): only
// DIR and the system's own folders to read, FOLDER (empty, the server's for this check) to write
// in, no network, no new programs. The server runs one for each submission.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "online/recording_verdict.h"
#include "platform/file_path.h"
#include "server/sandbox.h"

namespace {

int Main(int argc, char** argv) {
  std::filesystem::path data, scratch;
  zumbra::online::Claim claim;
  bool scored = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--data") data = std::filesystem::absolute(value);
    if (option == "--scratch") scratch = std::filesystem::absolute(value);
    if (option == "--name") claim.name = value;
    if (option == "--score") claim.score = std::stoi(value), scored = true;
  }
  if (data.empty() || scratch.empty() || !scored) {
    std::cerr << "usage: zumbra3-check --data DIR --scratch FOLDER --name NAME --score N < RECORDING\n";
    return 2;
  }
  zumbra::SetDataFolder(data);
  std::filesystem::current_path(scratch);
  setenv("TMPDIR", scratch.c_str(), 1);
  zumbra::server::SandboxLimits limits;
  limits.readable = {data, "/usr", "/etc", "/var/cache/fontconfig"};
  limits.scratch = scratch;
  std::string notes;
  if (const std::string why = zumbra::server::EnterSandbox(limits, notes); !why.empty()) {
    std::cerr << "zumbra3-check: cannot bound the check: " << why << "\n";
    return 2;
  }
  if (!notes.empty()) std::cerr << "zumbra3-check: " << notes << "\n";

  std::string recording;
  recording.reserve(1 << 16);
  char block[1 << 16];
  while (std::cin.read(block, sizeof block) || std::cin.gcount() > 0) {
    recording.append(block, static_cast<size_t>(std::cin.gcount()));
    if (recording.size() > zumbra::online::kMaxRecordingBytes) break;
  }
  const zumbra::online::Verdict verdict = zumbra::online::JudgeRecording(recording, claim);
  std::cout << nlohmann::json{{"accepted", verdict.accepted},
                              {"reason", verdict.reason},
                              {"name", verdict.name},
                              {"score", verdict.score},
                              {"playedMs", verdict.playedMs}}
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
            << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "zumbra3-check: " << e.what() << "\n";
    return 2;
  }
}

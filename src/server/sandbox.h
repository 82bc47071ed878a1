#pragma once
// The bounds a check of a stranger's recording runs under, which the checker puts on itself before
// it reads a byte of the recording: CPU time, memory, file sizes and counts (resource limits); no
// network, no new programs or processes (a seccomp filter); and, where the kernel has Landlock,
// files only read below the folders given and written only in the scratch folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zumbra::server {

struct SandboxLimits {
  uint32_t cpuSeconds = 30;
  uint64_t memoryBytes = uint64_t{768} << 20;
  uint64_t fileBytes = uint64_t{1} << 20;  // the replay's scratch copy of the records table
  std::vector<std::filesystem::path> readable;
  std::filesystem::path scratch;
};

// Puts the bounds on this process, for good. Gives why not, or nothing; the filesystem bounds are
// left out, and said so in `notes`, where the kernel has no Landlock.
std::string EnterSandbox(const SandboxLimits& limits, std::string& notes);

}  // namespace zumbra::server

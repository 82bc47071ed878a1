#pragma once
// What a piece of work costs in memory at its worst: the kernel's high-water mark of resident
// memory, reset just before the work, less what was resident then. Untouched reservations cost
// nothing here; every page written does.
#include <fstream>
#include <string>

namespace zumbra::test {

// A figure of /proc/self/status in kB ("VmRSS:", "VmHWM:"), or -1 when it cannot be read.
inline long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
  return -1;
}

template <typename Work>
long PeakGrowthKb(Work&& work) {
  std::ofstream("/proc/self/clear_refs") << "5";  // the high-water mark starts again from here
  const long before = StatusKb("VmRSS:");
  work();
  return StatusKb("VmHWM:") - before;
}

}  // namespace zumbra::test

#include "platform/system_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace zumbra {

int OpenForReading(const std::filesystem::path& file) {
  return ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

int OpenNullDevice() { return ::open("/dev/null", O_WRONLY | O_CLOEXEC); }

bool MayWriteIn(const std::filesystem::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

bool MakePrivateFolder(const std::filesystem::path& folder) {
  if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) return true;
  // A folder that is there is there, whatever the system answers for it: the browser's file
  // system refuses to make "/" with EINVAL rather than EEXIST.
  const int error = errno;
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
  errno = error;
  return false;
}

std::filesystem::path MakeScratchFolder(const char* prefix) {
  // TMPDIR when it names a folder the player can make one in, else /tmp.
  std::vector<std::filesystem::path> places;
  if (const char* tmp = std::getenv("TMPDIR"); tmp && std::filesystem::path(tmp).is_absolute())
    places.emplace_back(tmp);
  places.emplace_back("/tmp");
  for (const std::filesystem::path& place : places) {
    std::string pattern = (place / (std::string(prefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data())) return pattern;
  }
  return {};
}

}  // namespace zumbra

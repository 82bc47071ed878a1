/*
 * Wraps the POSIX calls that open files, make folders and write data. WriteFileBelow goes down
 * from the current directory one descriptor at a time and returns the reason for a failure as
 * text, empty on success. The other functions answer with a descriptor, a bool or a path.
 */
#include "platform/system_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/file_descriptor.h"

namespace zumbra {

int OpenForReading(const std::filesystem::path& file) {
  // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO.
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
  // stat may have changed errno; the caller gets mkdir's reason back.
  errno = error;
  return false;
}

std::string WriteFileBelow(const std::filesystem::path& relative, std::string_view bytes, bool replace) {
  const std::filesystem::path name = relative.filename();
  if (relative.has_root_path() || name.empty() || name == "." || name == "..")
    return "it names no file below the folder";
  FileDescriptor folder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() < 0) return std::strerror(errno);
  for (const std::filesystem::path& part : relative.parent_path()) {
    if (part.empty() || part == ".") continue;
    if (part == "..") return "it climbs out with \"..\"";
    // Each part is opened relative to the folder before it, and O_NOFOLLOW refuses a link: for
    // "a/b/c.txt", "a" is opened in ".", then "b" in "a".
    const int next = ::openat(folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) {
      if (errno == ELOOP || errno == ENOTDIR) return "\"" + part.string() + "\" on its way is a link or no folder";
      return std::strerror(errno);
    }
    folder = FileDescriptor(next);
  }
  // O_TRUNC is left out on purpose: the file is emptied only after fstat has shown it to be a
  // regular one.
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (replace ? 0 : O_EXCL);
  FileDescriptor file(::openat(folder.Get(), name.c_str(), flags, 0666));
  if (file.Get() < 0) {
    if (errno == EEXIST) return "it is there already";
    if (errno == ELOOP) return "it is a link";
    return std::strerror(errno);
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return std::strerror(errno);
  if (!S_ISREG(info.st_mode)) return "it is not a file";
  if (::ftruncate(file.Get(), 0) != 0) return std::strerror(errno);
  if (!WriteAll(file.Get(), bytes)) return std::strerror(errno);
  // Some file systems report a failed write only on closing, so this result counts too.
  if (!file.Close()) return std::strerror(errno);
  return {};
}

std::filesystem::path MakeScratchFolder(const char* prefix) {
  // TMPDIR when it names a folder the player can make one in, else /tmp.
  std::vector<std::filesystem::path> places;
  if (const char* tmp = std::getenv("TMPDIR"); tmp && std::filesystem::path(tmp).is_absolute())
    places.emplace_back(tmp);
  places.emplace_back("/tmp");
  for (const std::filesystem::path& place : places) {
    std::string pattern = (place / (std::string(prefix) + "XXXXXX")).string();
    // mkdtemp writes the chosen name over the six X's, so pattern is then the new folder's path.
    if (::mkdtemp(pattern.data())) return pattern;
  }
  return {};
}

}  // namespace zumbra

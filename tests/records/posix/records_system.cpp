/*
 * Makes special files and answers questions about the process and the system through POSIX calls;
 * the makers report a failure as false, without the reason.
 */
#include "records_system.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>

namespace zumbra::test {

bool MakePipe(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

bool MakeSocket(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A path as long as sun_path is refused too: the zeroed array must keep one byte to end the
  // string.
  if (path.string().size() >= sizeof address.sun_path) return false;
  std::copy_n(path.c_str(), path.string().size(), address.sun_path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  // Closing the descriptor leaves the file that bind made in place.
  if (fd >= 0) ::close(fd);
  return made;
}

// Only root may make one, and only root could replace the real one.
bool MakeNullDevice(const std::filesystem::path& path) {
  // On Linux, major 1 and minor 3 name the null device.
  return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
}

bool RunningAsRoot() { return ::geteuid() == 0; }

bool KeepsPermissionBits() { return true; }

int64_t CurrentProcess() { return ::getpid(); }

std::string NoFolderReason() { return "No such file or directory"; }

}  // namespace zumbra::test

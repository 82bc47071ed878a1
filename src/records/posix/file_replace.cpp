#include "records/file_replace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/file_descriptor.h"
#include "platform/stored_files.h"
#include "records/temporary_names.h"

namespace zumbra {
namespace {

namespace fs = std::filesystem;

std::string SystemReason() { return std::strerror(errno); }

// The system follows at most 40 links in a path; a longer chain is taken for a loop.
constexpr int MaxLinks = 40;

// Whether the system itself would follow the link `info` describes, in `folder`: in a folder that
// everyone may write in and that keeps each one's entries to their owner (sticky, as /tmp), only
// a link of the player's own or of the folder's owner is followed. Another user could otherwise
// plant a link there that leads a save onto any file of the player's. The game follows its
// links itself, so the system's own guard never sees them.
bool MayFollow(const struct stat& info, const fs::path& folder) {
  struct stat shared {};
  if (::stat(folder.c_str(), &shared) != 0) return true;  // then the save finds no folder there
  const bool sticky = (shared.st_mode & S_ISVTX) != 0 && (shared.st_mode & S_IWOTH) != 0;
  return !sticky || info.st_uid == ::geteuid() || info.st_uid == shared.st_uid;
}

// Moves `file` along its chain of symbolic links to the path at the end, which is no link (or
// nothing yet). A relative link is read from the link's own folder, as the system reads it.
std::string FollowLinks(fs::path& file) {
  for (int followed = 0;; ++followed) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {};
    if (followed == MaxLinks) return "too many symbolic links";
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!MayFollow(info, folder))
      return file.string() + " is a link another user put in a folder everyone may write in: the system would " +
             "not follow it, nor does the game";
    std::error_code ec;
    const fs::path next = fs::read_symlink(file, ec);
    if (ec) return "its link: " + ec.message();
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
}

// A save cut short (the game killed, the power gone) leaves its temporary file behind. The next
// save removes those whose writer is gone, and never one that may still be being written.
void RemoveAbandonedTemporaries(const fs::path& folder, const std::string& target) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const int64_t writer = TemporaryWriter(it->path().filename().string(), target);
    if (writer <= 0 || writer == ::getpid() || writer != static_cast<pid_t>(writer)) continue;
    if (::kill(static_cast<pid_t>(writer), 0) == -1 && errno == ESRCH) ::unlink(it->path().c_str());
  }
}

void SyncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

std::string FindSaveTarget(const fs::path& path, SaveTarget& target) {
  target = SaveTarget{};
  target.file = path;
  if (std::string why = FollowLinks(target.file); !why.empty()) return why;
  target.folder = target.file.has_parent_path() ? target.file.parent_path() : fs::path(".");
  struct stat folderInfo {};
  if (::stat(target.folder.c_str(), &folderInfo) != 0) return "its folder: " + SystemReason();
  if (!S_ISDIR(folderInfo.st_mode)) return "its folder is not a folder";
  struct stat info {};
  if (::lstat(target.file.c_str(), &info) != 0) return errno == ENOENT ? std::string() : SystemReason();
  // A device or a pipe named for the table must stay what it is (as root, a save would otherwise
  // put a file in the place of /dev/null).
  if (!S_ISREG(info.st_mode)) return "it is not a file";
  // A table the player made read-only stays as it is.
  if (::access(target.file.c_str(), W_OK) != 0) return "the file is read-only";
  target.exists = true;
  target.mode = info.st_mode & 07777;
  return {};
}

SaveLock::SaveLock(const SaveTarget& target, const std::function<void()>& whileWaiting) {
  const fs::path file = target.folder / (target.file.filename().string() + ".lock");
  // Made for the player alone, and taken only when it is the player's own: a lock another user
  // could open they could also hold, and stall every save. Never through a link, and never
  // waiting on a pipe planted under its name.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  lock_ = fd;
  if (fd < 0) {
    problem_ = file.string() + ": " + SystemReason();
    return;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem_ = file.string() + " is not a file";
    return;
  }
  if (info.st_uid != ::geteuid()) {
    problem_ = file.string() + " belongs to another user";
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + SaveLockPatience;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      problem_ = file.string() + ": " + SystemReason();
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      problem_ = file.string() + " stayed locked";
      return;
    }
    if (whileWaiting) whileWaiting();
    std::this_thread::sleep_for(SaveLockPoll);
  }
}

SaveLock::~SaveLock() {
  if (lock_ >= 0) ::close(static_cast<int>(lock_));  // which lets the next save go on
}

std::string ReplaceFile(const SaveTarget& target, std::string_view bytes) {
  const std::string name = target.file.filename().string();
  RemoveAbandonedTemporaries(target.folder, name);

  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < TemporaryNameTries; ++attempt) {
    temporary = target.folder / TemporaryName(name, ::getpid());
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return "a new file beside it: " + SystemReason();
  }
  if (fd < 0) return "no free name for a new file beside it";
  FileDescriptor file(fd);

  std::string reason;
  if (!WriteAll(fd, bytes)) reason = "writing: " + SystemReason();
  if (reason.empty() && target.exists) ::fchmod(fd, target.mode);
  if (reason.empty() && ::fsync(fd) != 0) reason = "writing to the disk: " + SystemReason();
  if (!file.Close() && reason.empty()) reason = "closing: " + SystemReason();
  if (reason.empty() && ::rename(temporary.c_str(), target.file.c_str()) != 0) reason = "replacing: " + SystemReason();
  if (!reason.empty()) {
    ::unlink(temporary.c_str());
    return reason;
  }
  // The new file is in place; this makes the rename itself survive a power loss.
  SyncFolder(target.folder);
  // Where files live in memory (in the browser), the new one lasts once it is in lasting storage.
  if (!KeepSavedFiles()) return "keeping it in lasting storage";
  return {};
}

}  // namespace zumbra

#pragma once
// Putting a new file in the place of an old one, the way the records table is saved: all at
// once (a temporary file beside it, renamed over it), into the file a symbolic link leads to, and,
// where several games share the file, one save at a time. Nothing here knows what the file holds.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zumbra {

// Where a save of a path writes.
struct SaveTarget {
  std::filesystem::path file;    // the path itself, or the file its links lead to; never a link
  std::filesystem::path folder;  // the folder the new file is made in, beside `file`
  bool exists = false;           // a regular file is there now
  mode_t mode = 0;               // its permissions, when it exists
};

// Finds where a save of `path` writes, following a chain of symbolic links to the file at its end
// (a link to nothing leads to the file it names, which the save creates). Gives the reason when
// nothing may be written there, else nothing: no folder (the game never makes its data folder),
// something that is not a regular file (a device, a pipe, a folder), a file made read-only.
std::string FindSaveTarget(const std::filesystem::path& path, SaveTarget& target);

// Keeps other saves of the same target waiting for as long as it lives: an exclusive lock on
// "<name>.lock" beside the target file. The lock file is made by the first save and never removed,
// since a lock file removed while another save waits on it would let the next save lock a new
// file of the same name while that one still writes.
// The lock file is the player's own, made for the player alone; one of another owner (another
// user could hold it for ever) is not taken, nor a link or anything but a file at its name, and
// the save goes on without the lock.
// A save holds the lock for a few milliseconds (a read, a write, two syncs). One that waits this
// long is kept by something that is not a saving game (a stopped process, a tool that locked the
// file); the player's record is then saved without it rather than the game waiting for ever.
// While it waits, `whileWaiting` runs every SaveLockPoll, so that the game's windows live on.
constexpr auto SaveLockPatience = std::chrono::seconds(10);
constexpr auto SaveLockPoll = std::chrono::milliseconds(10);

class SaveLock {
 public:
  SaveLock(const SaveTarget& target, const std::function<void()>& whileWaiting);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  // Why the save goes on without the lock; empty while the lock is held.
  const std::string& Problem() const { return problem_; }

 private:
  intptr_t lock_ = -1;  // the lock file: its descriptor, or its handle on Windows
  std::string problem_;
};

// Puts `bytes` in the target's place, all at once: a save that fails or is cut short leaves the
// old file as it was. Gives the reason when it could not, else nothing.
std::string ReplaceFile(const SaveTarget& target, std::string_view bytes);

}  // namespace zumbra

#include "records/file_replace.h"

#include <windows.h>
// The save below is ours, not the system call of that name.
#undef ReplaceFile

#include <chrono>
#include <string>
#include <system_error>
#include <thread>

#include "platform/file_path.h"
#include "platform/windows/handles.h"
#include "records/temporary_names.h"

namespace zumbra {
namespace {

namespace fs = std::filesystem;

bool ProcessIsGone(int64_t process) {
  if (process <= 0 || process > MAXDWORD) return false;
  HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
  if (!handle) return GetLastError() == ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const bool exited = GetExitCodeProcess(handle, &code) && code != STILL_ACTIVE;
  CloseHandle(handle);
  return exited;
}

// A save cut short (the game killed, the power gone) leaves its temporary file behind. The next
// save removes those whose writer is gone; one still being written cannot be removed anyway, as
// its writer shares it with nobody.
void RemoveAbandonedTemporaries(const fs::path& folder, const std::string& target) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const int64_t writer = TemporaryWriter(Utf8Path(it->path().filename()), target);
    if (writer > 0 && writer != GetCurrentProcessId() && ProcessIsGone(writer)) DeleteFileW(it->path().c_str());
  }
}

// A table open elsewhere (another game showing the records, a virus scanner looking at the new
// file) cannot be replaced until it is closed, which such a reader does within moments; the save
// waits that long before it gives up.
constexpr auto ReplacePatience = std::chrono::seconds(2);

// Puts `from` in the place of `to` in one step, on the disk when the call returns. The system's
// error is left for SystemReason() when it cannot.
bool MoveIntoPlace(const fs::path& from, const fs::path& to) {
  const auto deadline = std::chrono::steady_clock::now() + ReplacePatience;
  for (;;) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    const DWORD error = GetLastError();
    if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
        std::chrono::steady_clock::now() >= deadline) {
      SetLastError(error);
      return false;
    }
    std::this_thread::sleep_for(SaveLockPoll);
  }
}

}  // namespace

std::string FindSaveTarget(const fs::path& path, SaveTarget& target) {
  target = SaveTarget{};
  target.file = path;
  target.folder = target.file.has_parent_path() ? target.file.parent_path() : fs::path(".");
  const DWORD folder = GetFileAttributesW(target.folder.c_str());
  if (folder == INVALID_FILE_ATTRIBUTES) return "its folder: " + SystemReason();
  if (!(folder & FILE_ATTRIBUTE_DIRECTORY)) return "its folder is not a folder";
  const DWORD file = GetFileAttributesW(target.file.c_str());
  if (file == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? std::string() : SystemReason();
  }
  // A folder or a device named for the table stays what it is.
  if (file & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return "it is not a file";
  // A table the player made read-only stays as it is.
  if (file & FILE_ATTRIBUTE_READONLY) return "the file is read-only";
  target.exists = true;
  return {};
}

SaveLock::SaveLock(const SaveTarget& target, const std::function<void()>& whileWaiting) {
  const fs::path file = target.folder / (target.file.filename().wstring() + L".lock");
  // Shared with every other save, which each then asks for the lock on its first byte.
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    problem_ = Utf8Path(file) + ": " + SystemReason();
    return;
  }
  lock_ = reinterpret_cast<intptr_t>(handle);
  const auto deadline = std::chrono::steady_clock::now() + SaveLockPatience;
  for (;;) {
    OVERLAPPED first{};
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first)) return;
    if (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING) {
      problem_ = Utf8Path(file) + ": " + SystemReason();
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      problem_ = Utf8Path(file) + " stayed locked";
      return;
    }
    if (whileWaiting) whileWaiting();
    std::this_thread::sleep_for(SaveLockPoll);
  }
}

SaveLock::~SaveLock() {
  // Closing the handle gives the lock up, which lets the next save go on.
  if (lock_ != -1) CloseHandle(reinterpret_cast<HANDLE>(lock_));
}

std::string ReplaceFile(const SaveTarget& target, std::string_view bytes) {
  const std::string name = Utf8Path(target.file.filename());
  RemoveAbandonedTemporaries(target.folder, name);

  fs::path temporary;
  HANDLE handle = INVALID_HANDLE_VALUE;
  for (int attempt = 0; handle == INVALID_HANDLE_VALUE && attempt < TemporaryNameTries; ++attempt) {
    temporary = target.folder / PathFromUtf8(TemporaryName(name, GetCurrentProcessId()));
    // CREATE_NEW: a name taken by anything at all is a collision. Shared with nobody while written.
    handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
      return "a new file beside it: " + SystemReason();
  }
  if (handle == INVALID_HANDLE_VALUE) return "no free name for a new file beside it";
  Handle file(handle);

  std::string reason;
  if (!WriteAll(file.Get(), bytes)) reason = "writing: " + SystemReason();
  if (reason.empty() && !FlushFileBuffers(file.Get())) reason = "writing to the disk: " + SystemReason();
  file.Close();
  if (reason.empty() && !MoveIntoPlace(temporary, target.file)) reason = "replacing: " + SystemReason();
  if (!reason.empty()) DeleteFileW(temporary.c_str());
  return reason;
}

}  // namespace zumbra

#include "platform/system_files.h"

#include <fcntl.h>
#include <io.h>
#include <shlobj.h>
#include <windows.h>

#include <cerrno>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_path.h"
#include "platform/windows/handles.h"

namespace zumbra {

int OpenForReading(const std::filesystem::path& file) {
  // Shared for deletion as well, so that a file being read (the records table on another game's
  // screen) takes no more of a save's time than the read. Not inherited by programs started.
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
      errno = ENOENT;
    else if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
      errno = EISDIR;  // a folder opens only as a folder
    else
      errno = EACCES;
    return -1;
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (fd < 0) CloseHandle(handle);
  return fd;
}

int OpenNullDevice() { return ::_open("NUL", _O_WRONLY | _O_BINARY | _O_NOINHERIT); }

bool MayWriteIn(const std::filesystem::path& folder) {
  // Only a read-only folder says so beforehand; a folder the player's rights do not reach shows
  // it when the save fails, which the save then says.
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_READONLY);
}

bool MakePrivateFolder(const std::filesystem::path& folder) {
  // A folder in the player's profile is theirs alone by the permissions it inherits.
  if (CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return true;
  errno = GetLastError() == ERROR_PATH_NOT_FOUND ? ENOENT : EACCES;
  return false;
}

namespace {

DWORD AttributesOf(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  return GetFileInformationByHandle(handle, &info) ? info.dwFileAttributes : INVALID_FILE_ATTRIBUTES;
}

}  // namespace

std::string WriteFileBelow(const std::filesystem::path& relative, std::string_view bytes, bool replace) {
  const std::filesystem::path name = relative.filename();
  if (relative.has_root_path() || name.empty() || name == "." || name == "..")
    return "it names no file below the folder";
  // Each folder on the way is opened as it is, never through a link or a junction, and held
  // without leave to delete or move it until the file is written.
  std::vector<Handle> held;
  std::filesystem::path walked;
  for (const std::filesystem::path& part : relative.parent_path()) {
    if (part.empty() || part == ".") continue;
    if (part == "..") return "it climbs out with \"..\"";
    walked /= part;
    Handle folder(CreateFileW(walked.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!folder.Valid()) return SystemReason();
    const DWORD attributes = AttributesOf(folder.Get());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
      return "\"" + Utf8Path(part) + "\" on its way is a link or no folder";
    held.push_back(std::move(folder));
  }
  Handle file(CreateFileW(relative.c_str(), GENERIC_WRITE, 0, nullptr, replace ? OPEN_ALWAYS : CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file.Valid()) return GetLastError() == ERROR_FILE_EXISTS ? "it is there already" : SystemReason();
  const DWORD attributes = AttributesOf(file.Get());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
    return "it is not a file";
  if (!SetEndOfFile(file.Get())) return SystemReason();
  if (!WriteAll(file.Get(), bytes)) return SystemReason();
  if (!file.Close()) return SystemReason();
  return {};
}

namespace {

// The folders for scratch files, in the order they are tried: TMP, TEMP (as GetTempPath reads
// them) and the player's usual one, each when it names a folder. GetTempPath takes TMP as it
// finds it, relative or a folder long gone.
std::vector<std::filesystem::path> ScratchPlaces() {
  std::vector<std::filesystem::path> places;
  wchar_t temp[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
  if (length > 0 && length <= MAX_PATH) places.emplace_back(temp);
  if (const wchar_t* named = _wgetenv(L"TEMP")) places.emplace_back(named);
  PWSTR local = nullptr;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &local)))
    places.push_back(std::filesystem::path(local) / L"Temp");
  CoTaskMemFree(local);
  std::error_code ec;
  std::erase_if(places, [&ec](const std::filesystem::path& place) {
    return !place.is_absolute() || !std::filesystem::is_directory(place, ec);
  });
  return places;
}

// A new folder in `place`, of a name nobody had; empty when none can be made there.
std::filesystem::path MakeFolderIn(const std::filesystem::path& place, const char* prefix) {
  std::random_device device;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path folder = place / (std::string(prefix) + std::to_string(device()) + std::to_string(device()));
    // Fails when the name is taken by anything at all.
    if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
  }
  return {};
}

}  // namespace

std::filesystem::path MakeScratchFolder(const char* prefix) {
  // A place the player cannot write in (a TMP left over from another account, a full disk) is
  // passed over for the next one.
  for (const std::filesystem::path& place : ScratchPlaces())
    if (std::filesystem::path folder = MakeFolderIn(place, prefix); !folder.empty()) return folder;
  return {};
}

}  // namespace zumbra

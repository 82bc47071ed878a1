/*
 * Turns the game paths a script names into file system paths and refuses those that leave the
 * working folder. CheckRelativeGamePath judges the text alone; Confined then resolves the links in
 * the parent folders and compares the result with the resolved current directory. Reading needs no
 * more than that, while WrittenFiles also keeps a record of what it wrote, which decides whether
 * an existing file may be written again.
 */
#include "script/work_folder.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/file_path.h"
#include "platform/system_files.h"

namespace zumbra::script {
namespace {

namespace fs = std::filesystem;

std::runtime_error Outside(std::string_view gamePath, const std::string& why) {
  return std::runtime_error("\"" + std::string(gamePath) + "\" " + why + ": a script keeps to its working folder");
}

// Compares part by part, not as text: /workshop is not within /work, though it begins with the
// same letters. A folder counts as within itself.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
    if (p == path.end() || *p != *f) return false;
  return true;
}

// The game path mapped onto the file system, once its folder is known to be inside.
fs::path Confined(std::string_view gamePath) {
  CheckRelativeGamePath(gamePath);
  std::error_code ec;
  const fs::path root = fs::canonical(fs::current_path(ec), ec);
  if (ec) throw std::runtime_error("the working folder cannot be found: " + ec.message());
  fs::path file = fs::absolute(MapGamePath(gamePath), ec);
  // Only the parent is resolved, so a file that is itself a link passes here wherever it points.
  const fs::path folder = fs::weakly_canonical(file.parent_path(), ec);
  if (ec || !IsWithin(folder, root)) throw Outside(gamePath, "lies outside the working folder");
  return file;
}

}  // namespace

void CheckRelativeGamePath(std::string_view gamePath) {
  if (gamePath.empty()) throw std::runtime_error("a file's path is empty");
  if (gamePath[0] == '/' || gamePath[0] == '\\') throw Outside(gamePath, "is an absolute path");
  if (gamePath.size() >= 2 && gamePath[1] == ':') throw Outside(gamePath, "names a drive");
  size_t start = 0;
  while (start <= gamePath.size()) {
    size_t end = gamePath.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = gamePath.size();
    // Whole parts are compared: "a/../b" yields "a", then ".." and throws, while "a..b" is a
    // single part and passes.
    if (gamePath.substr(start, end - start) == "..") throw Outside(gamePath, "climbs out with \"..\"");
    start = end + 1;
  }
}

fs::path PathToRead(std::string_view gamePath) { return Confined(gamePath); }

void WrittenFiles::Write(std::string_view gamePath, std::string_view bytes) {
  std::error_code ec;
  // Below the working folder, where the checked path leads: the same mapping the check made.
  const fs::path file = Confined(gamePath).lexically_relative(fs::current_path(ec)).lexically_normal();
  if (ec || file.empty() || *file.begin() == "..") throw Outside(gamePath, "lies outside the working folder");
  const bool again = made_.contains(file);
  // symlink_status looks at a link itself, so even a dangling one counts as being there.
  if (!again && fs::symlink_status(file, ec).type() != fs::file_type::not_found)
    throw std::runtime_error("\"" + std::string(gamePath) + "\" was there before the script began: a script writes " +
                             "new files and its own, never over one it did not make");
  // Made new (or again) in one step with the check of its path, whatever changed since.
  const std::string why = WriteFileBelow(file, bytes, again);
  if (!why.empty()) throw std::runtime_error("cannot write \"" + std::string(gamePath) + "\": " + why);
  // Entered only after success: a failed write gives no right to write over that path later.
  made_.insert(file);
}

}  // namespace zumbra::script

#include "platform/file_path.h"

#include <system_error>
#include <vector>

#include "platform/letter_case.h"
#include "platform/page_files.h"

namespace zumbra {
namespace {

std::filesystem::path& DataFolder() {
  static std::filesystem::path folder;
  return folder;
}

// The entry of `dir` whose name (UTF-8) equals `name` ignoring case; the exact name wins when both
// exist.
std::filesystem::path MatchEntry(const std::filesystem::path& dir, const std::string& name) {
  std::error_code ec;
  std::filesystem::path exact = PathFromUtf8(name);
  if (std::filesystem::exists(dir / exact, ec)) return exact;
  for (std::filesystem::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (SameIgnoringCase(Utf8Path(it->path().filename()), name)) return it->path().filename();
  }
  return exact;
}

}  // namespace

std::string Utf8Path(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return {utf8.begin(), utf8.end()};
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size());
}

std::filesystem::path FindInFolder(const std::filesystem::path& folder, const std::string& name) {
  return folder / MatchEntry(folder, name);
}

void SetDataFolder(std::filesystem::path folder) { DataFolder() = std::move(folder); }

std::filesystem::path MapGamePath(std::string_view gamePath) {
  std::filesystem::path result;
  size_t start = 0;
  if (!gamePath.empty() && (gamePath[0] == '/' || gamePath[0] == '\\')) {
    result = "/";  // an absolute path stays absolute
    start = 1;
  }
  bool first = start == 0;
  while (start <= gamePath.size()) {
    size_t end = gamePath.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = gamePath.size();
    std::string part(gamePath.substr(start, end - start));
    if (!part.empty() && part != ".") {
      if (first && !DataFolder().empty() && SameIgnoringCase(part, "data")) {
        result = DataFolder();
      } else {
        result /= MatchEntry(result, part);
      }
      first = false;
    }
    start = end + 1;
  }
  return result;
}

std::filesystem::path DeepestExisting(const std::filesystem::path& path,
                                      const std::function<bool(const std::filesystem::path&)>& isThere) {
  // The text of each leading part is a prefix of one text, built once: asking a path for its
  // parent splits it again, which step by step up a long path costs its length squared.
  using Text = std::filesystem::path::string_type;
  const auto isSeparator = [](Text::value_type c) {
    return c == '/' || c == std::filesystem::path::preferred_separator;
  };
  Text text;
  std::vector<size_t> ends;
  for (const std::filesystem::path& part : path) {
    const Text& name = part.native();
    if (name.empty()) continue;  // after a closing separator
    if (!text.empty() && !isSeparator(text.back()) && !isSeparator(name.front()))
      text += std::filesystem::path::preferred_separator;
    text += name;
    ends.push_back(text.size());
  }
  if (ends.empty()) return {};
  // The parts [0, found) are there; the parts from `missing` on are not.
  size_t found = 0, missing = ends.size();
  while (found < missing) {
    const size_t middle = found + (missing - found) / 2;
    if (isThere(std::filesystem::path(text.substr(0, ends[middle]))))
      found = middle + 1;
    else
      missing = middle;
  }
  return std::filesystem::path(text.substr(0, ends[found == 0 ? 0 : found - 1]));
}

bool GameFileExists(std::string_view gamePath) {
  const std::filesystem::path file = MapGamePath(gamePath);
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) || FileStillComing(file);
}

}  // namespace zumbra

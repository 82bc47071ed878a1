#include "platform/file_path.h"

#include <system_error>

#include "platform/letter_case.h"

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

bool GameFileExists(std::string_view gamePath) {
  std::error_code ec;
  return std::filesystem::is_regular_file(MapGamePath(gamePath), ec);
}

}  // namespace zumbra

#include "platform/font_files.h"

#include <shlobj.h>
#include <windows.h>

#include <filesystem>
#include <system_error>

#include "platform/bundled_fonts.h"
#include "platform/file_path.h"

namespace zumbra {
namespace {

namespace fs = std::filesystem;

// The faces the layout names, as Windows ships them; a system without them gets the game's own
// (bundled_fonts.h).
struct Face {
  const char* asked;
  const wchar_t* regular;
  const wchar_t* bold;
};
constexpr Face kFaces[] = {
    {"Times New Roman", L"times.ttf", L"timesbd.ttf"},
    {"Arial", L"arial.ttf", L"arialbd.ttf"},
    // The small windows' sans was a bitmap face, which FreeType cannot scale; its TrueType successor
    // keeps its widths. It has no bold: the font cache emboldens the regular face.
    {"MS Sans Serif", L"micross.ttf", L"micross.ttf"},
};

fs::path SystemFontsFolder() {
  PWSTR folder = nullptr;
  fs::path path;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &folder))) path = folder;
  CoTaskMemFree(folder);
  return path;
}

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

}  // namespace

std::string FindFontFile(const std::string& name, bool bold) {
  for (const Face& face : kFaces) {
    if (name != face.asked) continue;
    const fs::path system = SystemFontsFolder();
    if (const fs::path file = system / (bold ? face.bold : face.regular); !system.empty() && IsFile(file))
      return Utf8Path(file);
  }
  return BundledFontFile(name, bold);
}

}  // namespace zumbra

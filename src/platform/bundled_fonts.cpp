/*
 * Looks a face name up in a small fixed table and gives the path of its regular or bold file, or
 * an empty string when the name is unknown or the file is not on disk.
 */
#include "platform/bundled_fonts.h"

#include <filesystem>
#include <system_error>

#include "platform/file_path.h"

namespace zumbra {
namespace {

struct StandIn {
  const char* asked;
  const char* regular;
  const char* bold;
};
constexpr StandIn kStandIns[] = {
    {"Times New Roman", "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"},
    {"Arial", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"MS Sans Serif", "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"},
};

}  // namespace

std::string BundledFontFile(const std::string& name, bool bold) {
  for (const StandIn& face : kStandIns) {
    if (name != face.asked) continue;
    const std::filesystem::path file = MapGamePath(std::string("data\\fonts\\") + (bold ? face.bold : face.regular));
    std::error_code ec;
    // With an error code the check does not throw; a failed lookup counts as no file.
    if (std::filesystem::is_regular_file(file, ec)) return Utf8Path(file);
  }
  return {};
}

}  // namespace zumbra

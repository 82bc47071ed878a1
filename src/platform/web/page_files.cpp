#include "platform/page_files.h"

#include <emscripten.h>

#include <system_error>

#include "platform/file_path.h"

namespace zumbra {
namespace {

// The absolute names of the files the page is still making (dist/web/page.js), while it makes any.
// (The body is JavaScript, which clang-format would mangle.)
// clang-format off
EM_JS(bool, StillComing, (const char* file), {
  return !!Module.zumbraFilesComing && Module.zumbraFilesComing.has(UTF8ToString(file));
});
// clang-format on

}  // namespace

bool FileStillComing(const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec).lexically_normal();
  return !ec && StillComing(Utf8Path(absolute).c_str());
}

}  // namespace zumbra

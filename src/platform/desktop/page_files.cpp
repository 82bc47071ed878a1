#include "platform/page_files.h"

namespace zumbra {

// The data is all on disk before the game starts.
bool FileStillComing(const std::filesystem::path&) { return false; }

}  // namespace zumbra

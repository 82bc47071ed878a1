#include "platform/page_files.h"

namespace zumbra {

// The data is all on disk before the game starts.
void AwaitDataStillComing() {}

}  // namespace zumbra

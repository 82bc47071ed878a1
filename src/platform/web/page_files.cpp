#include "platform/page_files.h"

#include <emscripten.h>

namespace zumbra {
namespace {

// The page's promise of the files it is still making (dist/web/page.js), while there is one.
// (The bodies are JavaScript, which clang-format would mangle.)
// clang-format off
EM_JS(bool, DataStillComing, (), { return !!Module.zumbraDataComing; });
EM_ASYNC_JS(void, SleepUntilDataCome, (), { await Module.zumbraDataComing; });
// clang-format on

}  // namespace

void AwaitDataStillComing() {
  if (DataStillComing()) SleepUntilDataCome();
}

}  // namespace zumbra

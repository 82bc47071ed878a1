#include "platform/stored_files.h"

#include <emscripten.h>

namespace zumbra {
namespace {

// The page mounts the player's folder on IndexedDB (dist/web/records-storage.js) and fills it from
// there before the game starts. One sync writes every changed file in one IndexedDB transaction:
// a page closed halfway leaves the storage as it was. The game waits for it (Asyncify), so a record
// announced as saved is saved.
// (The body is JavaScript, which clang-format would mangle.)
// clang-format off
EM_ASYNC_JS(int, SyncToStorage, (), {
  return await new Promise(resolve => FS.syncfs(false, error => {
    if (error) console.error("zumbra3: the records could not be stored in the browser:", error);
    resolve(error ? 0 : 1);
  }));
});
// clang-format on

}  // namespace

bool KeepSavedFiles() { return SyncToStorage() != 0; }

}  // namespace zumbra

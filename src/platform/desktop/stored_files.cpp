#include "platform/stored_files.h"

namespace zumbra {

// A save has synced its file and its folder already.
bool KeepSavedFiles() { return true; }

}  // namespace zumbra

#pragma once
// Files of the data that are still being made when the game starts. On a desktop every file of the
// data is there from the start (desktop/); the page composes the tune once the game's menu is on
// the screen and puts it into the data when it is done (web/).
#include <filesystem>

namespace zumbra {

// True while the page is still making this file of the data (never on a desktop). A file that was
// coming and is no longer there when this turns false did not come: the page could not make it.
bool FileStillComing(const std::filesystem::path& file);

}  // namespace zumbra

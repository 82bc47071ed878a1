#pragma once
// The tests that draw text find their faces as the game does: the system's, or on a system without
// them (Wine has none of the faces the game was laid out in) the free ones the game brings along in
// its data folder.
#include <gtest/gtest.h>

#include "platform/file_path.h"

namespace zumbra::test {

class GameFonts : public ::testing::Test {
 protected:
  GameFonts() { SetDataFolder(ZUMBRA_DATA_DIR); }
  ~GameFonts() override { SetDataFolder({}); }
};

}  // namespace zumbra::test

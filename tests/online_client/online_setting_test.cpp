/*
 * Checks by tables of cases how the online table's address is read from the settings text and
 * where the settings file is looked for; the text and the folders are passed in as arguments, and
 * the cases create no file.
 */
#include "online_client/online_setting.h"

#include <gtest/gtest.h>

namespace zumbra {
namespace {

TEST(OnlineSetting, TheSettingsFileNamesTheTable) {
  struct Case {
    const char* text;
    const char* url;
  };
  // An empty url stands for no usable setting: a refused value, another key, a missing equals sign
  // and an empty text all give it. Blanks around a value are dropped, but one inside it refuses
  // the value.
  for (const Case& c : std::initializer_list<Case>{
           {"online = https://zumbra.example.org/\n", "https://zumbra.example.org/"},
           {"  online=http://127.0.0.1:8080  \r\n", "http://127.0.0.1:8080"},
           {"# online = http://old/\nonline = http://new/\n", "http://new/"},
           {"online = http://a/\nonline = http://b/\n", "http://b/"},  // the last one holds
           {"online = file:///etc/passwd\n", ""},                      // only http and https
           {"online = http://a b/\n", ""},
           {"offline = http://a/\n", ""},
           {"online http://a/\n", ""},
           {"", ""},
       }) {
    EXPECT_EQ(OnlineFromSettings(c.text), c.url) << c.text;
  }
}

TEST(OnlineSetting, TheSettingsFileLivesInThePlayersConfigFolder) {
  const std::filesystem::path root = std::filesystem::temp_directory_path();  // absolute on every system
  const std::string config = (root / "cfg").string(), home = (root / "home").string();
  // The first usable folder wins: appData, then xdgConfigHome, then .config under home. An empty
  // or relative value in the first two is passed over, so "relative" twice ends at home; with all
  // three empty the path is empty.
  const struct {
    std::filesystem::path appData;
    std::string xdgConfigHome, home;
    std::filesystem::path file;
  } cases[] = {
      {root / "roaming", config, home, root / "roaming" / "zumbra3" / "zumbra3.conf"},
      {"", config, home, root / "cfg" / "zumbra3" / "zumbra3.conf"},
      {"", "", home, root / "home" / ".config" / "zumbra3" / "zumbra3.conf"},
      {"relative", "relative", home, root / "home" / ".config" / "zumbra3" / "zumbra3.conf"},
      {"", "", "", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SettingsFile(c.appData, c.xdgConfigHome, c.home), c.file) << c.appData << " " << c.xdgConfigHome;
}

}  // namespace
}  // namespace zumbra

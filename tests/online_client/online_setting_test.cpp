#include "online_client/online_setting.h"

#include <gtest/gtest.h>

namespace zumbra {
namespace {

TEST(OnlineSetting, TheSettingsFileNamesTheTable) {
  struct Case {
    const char* text;
    const char* url;
  };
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
  EXPECT_EQ(SettingsFile("/cfg", "/home/a"), std::filesystem::path("/cfg/zumbra3/zumbra3.conf"));
  EXPECT_EQ(SettingsFile("", "/home/a"), std::filesystem::path("/home/a/.config/zumbra3/zumbra3.conf"));
  EXPECT_EQ(SettingsFile("relative", "/home/a"), std::filesystem::path("/home/a/.config/zumbra3/zumbra3.conf"));
  EXPECT_EQ(SettingsFile("", ""), std::filesystem::path());
}

}  // namespace
}  // namespace zumbra

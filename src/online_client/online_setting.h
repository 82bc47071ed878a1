#pragma once
// Where the player's online records table is: `--online URL`, else the line `online = URL` of the
// settings file (~/.config/zumbra3/zumbra3.conf on Linux, %APPDATA%\zumbra3\zumbra3.conf on
// Windows, beside the records). Only http and https addresses are taken.
#include <filesystem>
#include <string>

namespace zumbra {

// The table's address from the settings file's text, or empty.
std::string OnlineFromSettings(const std::string& text);

// Whether `url` is an address the game may send to.
bool IsOnlineAddress(const std::string& url);

// The settings file: in the roaming application data folder where the system has one (Windows),
// else $XDG_CONFIG_HOME/zumbra3/zumbra3.conf, else ~/.config/zumbra3/zumbra3.conf; empty where
// none is known.
std::filesystem::path SettingsFile(const std::filesystem::path& appData, const std::string& xdgConfigHome,
                                   const std::string& home);

}  // namespace zumbra

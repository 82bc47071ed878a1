/*
 * Picks the table's address out of the settings text and builds the path of that file. Values are
 * trimmed before the address check, which refuses blanks anywhere.
 */
#include "online_client/online_setting.h"

#include <sstream>

#include "shell/game_folders.h"

namespace zumbra {
namespace {

// Carriage return counts as blank because getline leaves it on lines that end in CRLF.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

bool IsOnlineAddress(const std::string& url) {
  return (url.starts_with("http://") || url.starts_with("https://")) && url.size() < 2048 &&
         url.find_first_of(" \t\r\n") == std::string::npos;
}

std::string OnlineFromSettings(const std::string& text) {
  std::istringstream lines(text);
  std::string line, found;
  while (std::getline(lines, line)) {
    const size_t equals = line.find('=');
    if (Trimmed(line).starts_with("#") || equals == std::string::npos) continue;
    // Only the first equals sign splits the line, so an address may hold more; the last online
    // line wins, even an empty one.
    if (Trimmed(line.substr(0, equals)) == "online") found = Trimmed(line.substr(equals + 1));
  }
  return IsOnlineAddress(found) ? found : std::string();
}

std::filesystem::path SettingsFile(const std::filesystem::path& appData, const std::string& xdgConfigHome,
                                   const std::string& home) {
  const std::filesystem::path folder = PlayersGameFolder(appData, xdgConfigHome, home, ".config");
  return folder.empty() ? folder : folder / "zumbra3.conf";
}

}  // namespace zumbra

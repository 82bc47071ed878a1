#pragma once
// What the program was given by the system it runs on, as UTF-8 whatever the system's own
// encoding: its command line, its environment, and the player's folder for a program's data.
#include <filesystem>
#include <string>
#include <vector>

namespace zumbra {

// The arguments after the program's name. On Windows they are read from the wide command line,
// since `argv` there is in a code page that may lack the player's letters.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The program's own name, as its lines on standard error start ("zumbra3", "zumbra3-script").
const char* ProgramName() noexcept;

// The value of an environment variable, or "" when it is not set.
std::string EnvironmentValue(const char* name);

// Where the player's programs keep their own files on Windows (%APPDATA%, roaming with the
// profile); empty on systems that say so through the environment instead (XDG_DATA_HOME, HOME).
std::filesystem::path RoamingAppDataFolder();

}  // namespace zumbra

#pragma once
// Where the game finds its pictures and music, and where it keeps the records.
//
// The data folder is the first of: the one the player named (--data); "data" in the current
// directory; "data" beside the program; the installed data folder. Run from a folder that holds
// "data", the game keeps its records there, in data\zu3.zu3, as it always has. Anywhere else the
// records are the player's own, in $XDG_DATA_HOME/zumbra3/zu3.zu3 (--records names another file),
// and a player who had records beside the program finds a copy of them there on the first run.
// Where neither XDG_DATA_HOME nor HOME is an absolute path, no records are kept at all. On Windows
// the player's own records are in %APPDATA%\zumbra3\zu3.zu3, also when the game is started from its
// own folder (as Explorer and the Start menu start it), which is no place for a player's files.
#include <filesystem>
#include <string>
#include <vector>

namespace zumbra {

// What the choice depends on: the command line, the program's and the player's places.
struct FolderPlaces {
  std::filesystem::path DataOption;                  // --data, or empty
  std::filesystem::path RecordsOption;               // --records, or empty
  std::filesystem::path ProgramFolder;               // the folder of the executable, or empty when unknown
  std::vector<std::filesystem::path> InstalledData;  // where an install puts the data, best first
  std::string XdgDataHome;                           // the environment's XDG_DATA_HOME and HOME ("" when unset)
  std::string Home;
  std::filesystem::path AppData;  // the player's %APPDATA% on Windows, else empty
};

struct GameFolders {
  std::filesystem::path Data;        // empty: "data" in the current directory
  std::filesystem::path Records;     // empty: the records file in the data folder, unless NoRecords
  bool NoRecords = false;            // the records are kept nowhere (RecordsProblem says why)
  std::filesystem::path OldRecords;  // a table to start the player's own from, or empty
  std::string DataProblem;           // where no data folder was found; empty when one was
  std::string RecordsProblem;        // why the records cannot be kept; empty when they can
};

GameFolders ChooseGameFolders(const FolderPlaces& places);

// The game's folder among the player's own files of one kind: in the roaming application data
// folder where the system has one (Windows), else in the XDG base folder the environment names
// (XDG_DATA_HOME, XDG_CONFIG_HOME), else in that base's place under HOME (`underHome`:
// .local/share, .config); empty where none is known. Only an absolute path names a place: a
// relative one would put the player's files wherever the game was started.
std::filesystem::path PlayersGameFolder(const std::filesystem::path& appData, const std::string& xdgBase,
                                        const std::string& home, const std::filesystem::path& underHome);

// Puts the choice in force for the files the game opens, and gives the player their old records.
void UseGameFolders(const GameFolders& folders);

}  // namespace zumbra

/*
 * Decides where the pictures and the records are, then puts that decision in force.
 * ChooseGameFolders looks at the options, the current directory and the program's folder, and
 * returns its choice with any problems as text. UseGameFolders then hands the paths to the file
 * layer and logs the problems. An empty path carries meaning between the two: no Data and no
 * Records together stand for a game run from the folder that holds "data".
 */
#include "shell/game_folders.h"

#include <system_error>

#include "platform/file_path.h"
#include "platform/log.h"
#include "platform/system_files.h"
#include "records/records_file.h"

namespace zumbra {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  // With an error code, a path that cannot be examined counts as no folder instead of throwing.
  return !path.empty() && fs::is_directory(path, ec);
}

// The player's own records file, or empty when the environment names no place for it.
fs::path PlayerRecordsFile(const FolderPlaces& places) {
  const fs::path folder =
      PlayersGameFolder(places.AppData, places.XdgDataHome, places.Home, fs::path(".local") / "share");
  // An empty folder is passed on as it is; joined with the file name it would become a relative
  // path in the current directory.
  return folder.empty() ? folder : folder / "zu3.zu3";
}

// Why the environment names no place for the player's records: what each variable lacks.
std::string NoPlaceForRecords(const FolderPlaces& places) {
  if (places.XdgDataHome.empty() && places.Home.empty()) return "neither XDG_DATA_HOME nor HOME is set";
  // With XDG_DATA_HOME "share" and HOME unset this gives: XDG_DATA_HOME is not an absolute path
  // ("share"), HOME is not set.
  auto lacks = [](const char* name, const std::string& value) {
    return std::string(name) + (value.empty() ? " is not set" : " is not an absolute path (\"" + value + "\")");
  };
  return "neither XDG_DATA_HOME nor HOME names a folder: " + lacks("XDG_DATA_HOME", places.XdgDataHome) + ", " +
         lacks("HOME", places.Home);
}

// "data" under `folder`, in any letter case, as the game's own paths are matched.
fs::path DataFolderIn(const fs::path& folder) {
  if (folder.empty()) return {};
  return FindInFolder(folder, "data");
}

// Why a file cannot be created or replaced in `folder`, or where its missing folders cannot be
// made; empty when it can.
std::string WhyNotWritable(const fs::path& folder) {
  std::error_code ec;
  // The folder itself may not exist yet, so the deepest part that does is tested. If only /home/p
  // exists of /home/p/.local/share, it is /home/p that has to be writable.
  const fs::path existing = DeepestExisting(folder, [&ec](const fs::path& part) { return fs::exists(part, ec); });
  if (!fs::is_directory(existing, ec)) return Utf8Path(existing) + " is not a folder";
  if (!MayWriteIn(existing)) {
    return existing == folder ? Utf8Path(folder) + " is read-only" : Utf8Path(folder) + " cannot be created";
  }
  return {};
}

}  // namespace

fs::path PlayersGameFolder(const fs::path& appData, const std::string& xdgBase, const std::string& home,
                           const fs::path& underHome) {
  // An empty or relative value falls through to the next: "share" as the base with /home/p as home
  // ends under /home/p.
  if (appData.is_absolute()) return appData / "zumbra3";
  if (fs::path(xdgBase).is_absolute()) return fs::path(xdgBase) / "zumbra3";
  if (fs::path(home).is_absolute()) return fs::path(home) / underHome / "zumbra3";
  return {};
}

GameFolders ChooseGameFolders(const FolderPlaces& places) {
  GameFolders chosen;
  std::error_code ec;
  const fs::path start = fs::current_path(ec);
  const fs::path here = DataFolderIn(start);
  const fs::path beside = DataFolderIn(places.ProgramFolder);
  // True where there is an application data folder and the current directory's "data" is the very
  // one beside the program. It rules out fromHere, so the records go to the player's own place.
  const bool ownFolder = places.AppData.is_absolute() && IsFolder(here) && fs::equivalent(here, beside, ec);
  // A --data that names the current directory's own "data" folder still counts as running from
  // here, and the records stay in it.
  const bool fromHere =
      !ownFolder &&
      (places.DataOption.empty() ? IsFolder(here) : IsFolder(here) && fs::equivalent(places.DataOption, here, ec));
  if (!fromHere) {
    if (!places.DataOption.empty()) {
      chosen.Data = fs::absolute(places.DataOption, ec);
    } else if (IsFolder(beside)) {
      chosen.Data = beside;
    } else {
      // The places tried are gathered as the search goes on; the text becomes DataProblem only if
      // none of the installed folders exists either.
      std::string looked = "cannot find the game's data: no \"data\" folder in " + Utf8Path(start);
      if (!beside.empty()) looked += " nor beside the program in " + Utf8Path(places.ProgramFolder);
      for (const fs::path& installed : places.InstalledData) {
        if (IsFolder(installed)) {
          chosen.Data = installed;
          break;
        }
        looked += ", and no " + Utf8Path(installed);
      }
      if (chosen.Data.empty()) chosen.DataProblem = looked;
    }
    chosen.Records = PlayerRecordsFile(places);
    // Old records are looked for only when the player has a place of their own to receive them.
    if (!chosen.Records.empty() && IsFolder(beside)) chosen.OldRecords = FindInFolder(beside, "zu3.zu3");
  }
  if (!places.RecordsOption.empty()) {
    chosen.Records = fs::absolute(places.RecordsOption, ec);
    // A file named by the player is not started from the old table.
    chosen.OldRecords.clear();
  }

  if (chosen.Records.empty() && !fromHere && places.RecordsOption.empty()) {
    chosen.NoRecords = true;
    chosen.RecordsProblem = "the records are not saved: " + NoPlaceForRecords(places) + " (name a file with --records)";
  } else {
    // Records is empty here only when running from the current directory, whose data folder then
    // holds them. A folder that cannot be written only sets the message: NoRecords stays false and
    // the path stays in use.
    const fs::path recordsFolder = chosen.Records.empty() ? here : chosen.Records.parent_path();
    if (const std::string why = WhyNotWritable(recordsFolder); !why.empty()) {
      chosen.RecordsProblem = "the records are not saved: " + why + " (name another file with --records)";
    }
  }
  return chosen;
}

void UseGameFolders(const GameFolders& folders) {
  SetDataFolder(folders.Data);
  if (folders.NoRecords)
    KeepNoRecords();
  else
    UseRecordsFile(folders.Records);
  if (!folders.DataProblem.empty()) LogLine(folders.DataProblem);
  if (!folders.RecordsProblem.empty()) LogLine(folders.RecordsProblem);
  // AdoptOldRecords is given only the source, so this comes after the records file is set.
  // OldRecords and NoRecords never occur together, as the first needs a records path and the
  // second the lack of one.
  if (!folders.OldRecords.empty()) AdoptOldRecords(folders.OldRecords);
}

}  // namespace zumbra

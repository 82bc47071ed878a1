#pragma once
// The game names its files the way it always has: relative to the current directory, with
// backslashes and in whatever letter case ("data\menu\p1.bmp", "Data\Music\Zumbra3.wav").
// These helpers map such a name onto the real file system.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zumbra {

// Where the game's "data" folder really is, when it is not the one in the current directory: the
// data of an installed game, or a folder the player named. Every game path that starts with
// "data" (in any letter case) maps into it. The program sets it at start, before any file is
// opened; an empty path puts "data" back in the current directory.
void SetDataFolder(std::filesystem::path folder);

// Maps a game path onto the file system: backslashes become separators and every component is
// matched without regard to letter case. A component that matches nothing is kept as written, so
// the result names the file that would be created (and is what an error message shows).
std::filesystem::path MapGamePath(std::string_view gamePath);

// A path as UTF-8, the way the game's texts, its log and SDL take names on every system (the
// system's own narrow encoding on Windows is a code page that may lack the player's letters).
std::string Utf8Path(const std::filesystem::path& path);
std::filesystem::path PathFromUtf8(std::string_view utf8);

// The entry of `folder` called `name` in any letter case (the exact name first), or `name` itself
// in `folder` when there is none.
std::filesystem::path FindInFolder(const std::filesystem::path& folder, const std::string& name);

// The longest leading part of `path` that `isThere` finds ("/a/b" of "/a/b/c/d" when "c" is
// missing), or its first part when none is found. A part is there only when the one it is in is,
// so the answer is found by halving: a few calls of `isThere`, and time linear in the path's
// length, however many parts it has (a HOME of thousands of folders, say).
std::filesystem::path DeepestExisting(const std::filesystem::path& path,
                                      const std::function<bool(const std::filesystem::path&)>& isThere);

// True when a regular file (not a folder) of that game path exists, or is one the page is still
// making (platform/page_files.h).
bool GameFileExists(std::string_view gamePath);

}  // namespace zumbra

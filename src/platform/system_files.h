#pragma once
// The few things the game does with files below std::filesystem, each system its own way
// (posix/, windows/): opening a file to read it whole, making a folder of the player's own, and a
// scratch folder nobody else can have made first.
#include <filesystem>
#include <string>
#include <string_view>

namespace zumbra {

// Opens `file` for reading: never waiting (a pipe named like the file cannot hold the game up),
// never passed on to programs the game starts. The descriptor, or -1 with errno set.
int OpenForReading(const std::filesystem::path& file);

// Opens the system's null device for writing (what is written there goes nowhere); -1 when it
// cannot.
int OpenNullDevice();

// True when the game may make and replace files in `folder`, as far as the system tells
// beforehand.
bool MayWriteIn(const std::filesystem::path& folder);

// Makes the one folder `folder` (its parent must be there), for the player alone where the system
// has such permissions. True when it was made or was there already; else errno says why.
bool MakePrivateFolder(const std::filesystem::path& folder);

// Writes `bytes` as the file `relative`, a path below the current folder, along that path as it
// stands when the write begins: each folder on the way is opened without following a link and
// held while the file is written, and the file itself is never a link nor anything but a file,
// so a link swapped in meanwhile cannot lead the write elsewhere. With `replace` false the file
// must not be there yet. Gives the reason when it cannot write the file whole, else nothing.
std::string WriteFileBelow(const std::filesystem::path& relative, std::string_view bytes, bool replace);

// Makes a new, empty folder of a name nobody can have taken first in the system's place for
// scratch files (TMPDIR on POSIX, %TEMP% on Windows), its name starting with `prefix`. Empty when
// none can be made.
std::filesystem::path MakeScratchFolder(const char* prefix);

}  // namespace zumbra

#pragma once
// The files a script names. A script reads and writes only inside its working folder (the
// current directory, the driver's --dir): its paths are relative, never climb out with "..", and
// never lead out through a linked folder. The data tree a test links in file by file can be read
// through its links; nothing is ever written through a link.
#include <filesystem>
#include <string_view>

namespace zumbra::script {

// Throws std::runtime_error when the path, as written, could name a file outside the working
// folder: an absolute path, a drive, or a ".." part.
void CheckRelativeGamePath(std::string_view gamePath);

// The file a script reads or checks; throws std::runtime_error when it lies outside.
std::filesystem::path PathToRead(std::string_view gamePath);

// The file a script writes; throws std::runtime_error when it lies outside. A link in its place is
// taken away first, so the write makes a file of the working folder's own.
std::filesystem::path PathToWrite(std::string_view gamePath);

}  // namespace zumbra::script

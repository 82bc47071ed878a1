#pragma once
// The files a script names. A script reads and writes only inside its working folder (the
// current directory, the driver's --dir): its paths are relative, never climb out with "..", and
// never lead out through a linked folder. The data tree a test links in file by file can be read
// through its links; nothing is ever written through a link, nor over a file the script did not
// make.
#include <filesystem>
#include <set>
#include <string_view>

namespace zumbra::script {

// Throws std::runtime_error when the path, as written, could name a file outside the working
// folder: an absolute path, a drive, or a ".." part.
void CheckRelativeGamePath(std::string_view gamePath);

// The file a script reads or checks; throws std::runtime_error when it lies outside.
std::filesystem::path PathToRead(std::string_view gamePath);

// The files a script writes. A write makes a new file of the working folder, along the path as
// it stands (no folder on the way and not the file itself may be a link, so that nothing swapped
// in meanwhile leads it out), or writes again over a file the same script made. A file that was
// there before the script began is never written over: a script passed off as a recording, say,
// cannot replace the program or the build's files in the folder it is checked in.
class WrittenFiles {
 public:
  // Writes `bytes` as the file of that game path; throws std::runtime_error saying why it cannot.
  void Write(std::string_view gamePath, std::string_view bytes);

 private:
  std::set<std::filesystem::path> made_;  // below the working folder, as written
};

}  // namespace zumbra::script

#pragma once
// The names of the new files a save writes beside the table before it takes the table's place:
// "zu3.zu3.<process>-<random>.tmp". The process tells later saves whose it was, so that one cut
// short (the game killed, the power gone) can be cleared away; 64 random bits make it a name
// nobody can make beforehand to stop the save. (A counter was easy to guess: a folder shared with
// others could be filled with the names a save would try.)
#include <cstdint>
#include <string>

namespace zumbra {

// A new name for a temporary file of the table named `target`, written by `process`.
std::string TemporaryName(const std::string& target, int64_t process);

// The process that wrote the temporary file `name` of the table named `target`, or 0 when `name`
// is no such file.
int64_t TemporaryWriter(const std::string& name, const std::string& target);

// O_EXCL (CREATE_NEW) makes a name taken by anything at all (a planted file, a link) a collision,
// and random names make a second collision as good as impossible; this many in a row means the
// folder itself is broken.
constexpr int TemporaryNameTries = 1000;

}  // namespace zumbra

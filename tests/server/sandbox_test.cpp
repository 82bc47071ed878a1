#include "server/sandbox.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace zumbra::server {
namespace {

// In a child that has entered the sandbox, what each attempt gives: the child's exit status is the
// first attempt that went otherwise than it must, 0 when all went as they must.
TEST(Sandbox, TheCheckReadsTheGameWritesItsScratchAndNothingElse) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("zumbra3-sandbox-" + std::to_string(getpid()));
  const std::filesystem::path game = root / "game", scratch = root / "scratch", elsewhere = root / "elsewhere";
  for (const auto& folder : {game, scratch, elsewhere}) std::filesystem::create_directories(folder);
  std::ofstream(game / "picture") << "pixels";

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SandboxLimits limits;
    limits.readable = {game};
    limits.scratch = scratch;
    std::string notes;
    if (!EnterSandbox(limits, notes).empty()) _exit(1);
    const bool landlock = notes.empty();
    if (open((game / "picture").c_str(), O_RDONLY) < 0) _exit(2);
    if (landlock && open((elsewhere / "new").c_str(), O_WRONLY | O_CREAT, 0600) >= 0) _exit(3);
    if (landlock && open((game / "picture").c_str(), O_WRONLY) >= 0) _exit(4);
    if (open((scratch / "records").c_str(), O_WRONLY | O_CREAT, 0600) < 0) _exit(5);
    if (socket(AF_INET, SOCK_STREAM, 0) >= 0 || errno != EPERM) _exit(6);
    if (socket(AF_UNIX, SOCK_STREAM, 0) >= 0) _exit(7);
    if (fork() >= 0) _exit(8);
    char* const argv[] = {const_cast<char*>("/bin/true"), nullptr};
    execv("/bin/true", argv);
    _exit(0);  // exec refused, as it must be
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::filesystem::remove_all(root);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the attempt at fault, as numbered in the test";
}

}  // namespace
}  // namespace zumbra::server

/*
 * Runs the checker program on one recording and turns what it prints into a verdict. RunCheck
 * makes a scratch folder and two pipes, starts the child, feeds the recording to its standard
 * input while collecting its standard output, then reaps it and reads the collected JSON.
 * ScratchFolder and Pipe release their resources on each return path. RemoveLeftScratch clears
 * folders whose owner never got that far, and relies on the name pattern ScratchFolder uses.
 */
#include "server/check_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

extern char** environ;

namespace zumbra::server {
namespace {

// A folder of its own for one check, removed with it.
class ScratchFolder {
 public:
  // mkdtemp writes the final name over the X's in place. If it fails the path stays empty, which
  // RunCheck tests for.
  explicit ScratchFolder(const std::filesystem::path& under) {
    std::string name = (under / "check-XXXXXX").string();
    if (mkdtemp(name.data())) path_ = name;
  }
  ~ScratchFolder() {
    // With an error code, a folder that cannot be removed does not make the destructor throw.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int fds[2];
    // Close-on-exec keeps these ends out of checkers started by other threads; a stray copy of a
    // write end would hold back the end of file its reader waits for. The copies dup2 makes for
    // the child do not carry the flag.
    if (pipe2(fds, O_CLOEXEC) == 0) read = fds[0], write = fds[1];
  }
  ~Pipe() {
    Close(read);
    Close(write);
  }
  // Setting the number to -1 makes a second call harmless. Otherwise the destructor could close a
  // descriptor that another thread has since been given under the same number.
  static void Close(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
};

}  // namespace

void RemoveLeftScratch(const Checker& checker) {
  std::error_code ec;
  const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (std::filesystem::directory_iterator it(checker.scratchDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code old;
    // 12 is "check-" and the six characters of mkdtemp. The error is tested last because a failed
    // last_write_time returns the earliest time, which would pass for old.
    if (name.starts_with("check-") && name.size() == 12 && it->is_directory(old) &&
        it->last_write_time(old) < hourAgo && !old)
      std::filesystem::remove_all(it->path(), old);
  }
}

online::Verdict RunCheck(const Checker& checker, const std::string& recording, const online::Claim& claim) {
  // Declared before the pipes and the child, so it is removed last, after the child has been
  // reaped.
  ScratchFolder scratch(checker.scratchDir);
  if (scratch.Path().empty()) return online::Refused("the server could not check it now: no scratch folder");
  Pipe in, out;
  if (in.read < 0 || out.read < 0) return online::Refused("the server could not check it now: no pipe");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  const std::string score = std::to_string(claim.score);
  std::vector<std::string> args = {checker.program.string(),
                                   "--data",
                                   checker.data.string(),
                                   "--scratch",
                                   scratch.Path().string(),
                                   "--name",
                                   claim.name,
                                   "--score",
                                   score};
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // argv points into the strings of args, which must not change or move until the spawn.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, checker.program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return online::Refused("the server could not check it now: the checker does not start");
  // The parent's copies of the child's ends must go: while it held out.write itself, reading would
  // never reach the end of file that ends the loop.
  Pipe::Close(in.read);
  Pipe::Close(out.write);

  // The recording goes in as the verdict comes out, until both are done or the time is up.
  const auto deadline = std::chrono::steady_clock::now() + checker.wallLimit;
  size_t sent = 0;
  std::string answer;
  // A blocking write of a large recording could stall on a full pipe, with the deadline unwatched
  // and the child perhaps blocked on its own output.
  fcntl(in.write, F_SETFL, O_NONBLOCK);
  bool timedOut = false;
  while (out.read >= 0) {
    std::array<pollfd, 2> fds{{{out.read, POLLIN, 0}, {in.write, POLLOUT, 0}}};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    // Once the recording is in, only the output is polled. An interrupted poll leaves revents at
    // 0, so the loop just comes round and works out the time left again.
    if (poll(fds.data(), in.write >= 0 ? 2 : 1, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    if (in.write >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(in.write, recording.data() + sent, recording.size() - sent);
      if (n > 0) sent += static_cast<size_t>(n);
      if (n < 0 && errno != EAGAIN) sent = recording.size();  // the checker stopped reading
      // Closing tells the child that the recording is complete. An empty recording gets here on
      // the first write, which sends 0 bytes.
      if (sent == recording.size()) Pipe::Close(in.write);
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char block[4096];
      const ssize_t n = read(out.read, block, sizeof block);
      if (n <= 0) {
        Pipe::Close(out.read);
      } else if (answer.size() < 65536) {
        answer.append(block, static_cast<size_t>(n));
      }
    }
  }
  if (timedOut) kill(pid, SIGKILL);
  int status = 0;
  // Reaps the child, so that no zombie stays behind; a signal arriving meanwhile only repeats the
  // wait.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Tested before the signal, since the SIGKILL seen below would then be the one sent here.
  if (timedOut) return online::Refused("the check took longer than the server allows");
  if (WIFSIGNALED(status)) {
    return online::Refused(WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL
                               ? "the check took more time than the server allows"
                               : "the check failed (signal " + std::to_string(WTERMSIG(status)) + ")");
  }
  const nlohmann::json verdict = nlohmann::json::parse(answer, nullptr, false);
  // The exit code is not consulted: the printed JSON decides. Empty or broken output parses to a
  // discarded value and ends here.
  if (!verdict.is_object() || !verdict.contains("accepted")) return online::Refused("the check failed");
  online::Verdict result;
  // Absent fields take the defaults, so a refusal can do without a name, score or time.
  result.accepted = verdict.value("accepted", false);
  result.reason = verdict.value("reason", "");
  result.name = verdict.value("name", "");
  result.score = verdict.value("score", 0);
  result.playedMs = verdict.value("playedMs", uint64_t{0});
  return result;
}

}  // namespace zumbra::server

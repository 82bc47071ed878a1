/*
 * Puts the bounds on the calling process in three layers: resource limits, then Landlock rules for
 * files, then a seccomp filter for system calls. EnterSandbox runs them in that order and stops at
 * the first layer that fails, returning its reason as text, where an empty string means success.
 * Bounds set before a failure stay in force.
 */
#include "server/sandbox.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zumbra::server {
namespace {

std::string Failed(const std::string& what) { return what + ": " + std::strerror(errno); }

// Soft and hard limit are set alike, so an unprivileged process cannot raise the value again.
std::string Limit(int resource, uint64_t value, const char* name) {
  const rlimit limit{value, value};
  return setrlimit(resource, &limit) == 0 ? std::string() : Failed(std::string("setrlimit ") + name);
}

// Landlock's first set of rights: every right over files it knows.
constexpr uint64_t kAllFileRights = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1;
constexpr uint64_t kReadRights = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;

std::string RestrictFiles(const SandboxLimits& limits, std::string& notes) {
  // Rights handled here are denied everywhere unless a rule below grants them back for a folder.
  const landlock_ruleset_attr attr{.handled_access_fs = kAllFileRights};
  const long ruleset = syscall(SYS_landlock_create_ruleset, &attr, sizeof attr, 0);
  if (ruleset < 0) {
    // ENOSYS means a kernel built without Landlock, EOPNOTSUPP one where it is switched off. Both
    // count as success with a note; other errors fail.
    if (errno == ENOSYS || errno == EOPNOTSUPP) {
      notes = "the kernel has no Landlock: the check's files are bounded by its limits only";
      return {};
    }
    return Failed("landlock_create_ruleset");
  }
  // The descriptor only names the folder to the kernel and can be closed once the rule is added.
  const auto allow = [&](const std::filesystem::path& folder, uint64_t rights) -> std::string {
    const int fd = open(folder.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0) return Failed("open " + folder.string());
    const landlock_path_beneath_attr beneath{.allowed_access = rights, .parent_fd = fd};
    const long added = syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0);
    close(fd);
    return added == 0 ? std::string() : Failed("landlock_add_rule " + folder.string());
  };
  std::string why;
  for (const std::filesystem::path& folder : limits.readable)
    if (why.empty()) why = allow(folder, kReadRights);
  // Programs cannot be executed from the scratch folder, nor from the readable ones, as
  // kReadRights leaves that right out.
  if (why.empty() && !limits.scratch.empty()) why = allow(limits.scratch, kAllFileRights & ~LANDLOCK_ACCESS_FS_EXECUTE);
  if (why.empty() && syscall(SYS_landlock_restrict_self, ruleset, 0) != 0) why = Failed("landlock_restrict_self");
  close(static_cast<int>(ruleset));
  return why;
}

// Everything the game's replay does is allowed but these, which answer "not permitted".
std::string FilterCalls() {
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
  if (!filter) return "seccomp_init failed";
  // An error code from one rule sticks, so the filter is loaded only if all of them were added.
  // The clone rule looks at one flag bit: a fork's flags, 17 for SIGCHLD, lack CLONE_THREAD
  // (0x10000) and are refused.
  int failed = 0;
  for (int call :
       {SCMP_SYS(socket), SCMP_SYS(socketpair), SCMP_SYS(connect), SCMP_SYS(bind), SCMP_SYS(listen), SCMP_SYS(accept),
        SCMP_SYS(accept4), SCMP_SYS(sendto), SCMP_SYS(sendmsg), SCMP_SYS(execve), SCMP_SYS(execveat), SCMP_SYS(fork),
        SCMP_SYS(vfork), SCMP_SYS(ptrace), SCMP_SYS(process_vm_writev), SCMP_SYS(kill), SCMP_SYS(tgkill)})
    failed |= seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), call, 0);
  // A new process is a clone without CLONE_THREAD (threads stay allowed); clone3's flags lie in
  // memory a filter cannot read, so it is answered "not there", and the C library falls back on clone.
  failed |=
      seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(clone), 1, SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0));
  failed |= seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0);
  if (failed == 0) failed = seccomp_load(filter);
  // Frees only the builder; a loaded filter stays in force.
  seccomp_release(filter);
  return failed == 0 ? std::string() : "the seccomp filter could not be loaded";
}

}  // namespace

// Landlock and the filter bind the calling thread and those it starts later, so call this before
// starting threads.
std::string EnterSandbox(const SandboxLimits& limits, std::string& notes) {
  for (std::string why :
       {Limit(RLIMIT_CPU, limits.cpuSeconds, "RLIMIT_CPU"), Limit(RLIMIT_AS, limits.memoryBytes, "RLIMIT_AS"),
        Limit(RLIMIT_FSIZE, limits.fileBytes, "RLIMIT_FSIZE"), Limit(RLIMIT_CORE, 0, "RLIMIT_CORE"),
        Limit(RLIMIT_NOFILE, 64, "RLIMIT_NOFILE")})
    if (!why.empty()) return why;
  // Without this an unprivileged process may neither restrict itself with Landlock nor load a
  // filter.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return Failed("PR_SET_NO_NEW_PRIVS");
  if (std::string why = RestrictFiles(limits, notes); !why.empty()) return why;
  return FilterCalls();
}

}  // namespace zumbra::server

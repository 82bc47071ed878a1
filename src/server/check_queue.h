#pragma once
// The checks of submitted games as work any server sharing the database may take: a submission is
// queued in the store and waited for; each server's checkers take the oldest check no server holds,
// run it (check_process.h), decide the answer (the token's age against the game's length, the
// entry) and leave it in the store for the server that queued it. A check whose server went is
// taken again once it has been held twice as long as a check may last.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/check_process.h"
#include "server/store.h"

namespace zumbra::server {

class CheckQueue {
 public:
  // `checkers` threads of this server take checks (0: it only queues them, for others to take).
  CheckQueue(Store& store, const Checker& checker, int checkers);
  ~CheckQueue();
  CheckQueue(const CheckQueue&) = delete;
  CheckQueue& operator=(const CheckQueue&) = delete;

  // Queues the check and waits for its answer, as long as a check may last and a minute more to
  // be taken; nothing when none came meanwhile.
  std::optional<CheckAnswer> Check(const QueuedCheck& check);

 private:
  void Work();

  Store& store_;
  const Checker& checker_;
  std::mutex mutex_;
  std::condition_variable queued_, answered_;
  bool stopping_ = false;
  std::vector<std::thread> checkers_;
};

// Milliseconds since 1970, the clock tokens and checks are stamped with.
int64_t NowMs();

}  // namespace zumbra::server

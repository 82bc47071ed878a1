#include "server/check_queue.h"

#include <cstdio>

#include "server/answers.h"

namespace zumbra::server {
namespace {

// How often a waiting server looks again at what another server may have done meanwhile.
constexpr auto kLookAgain = std::chrono::milliseconds(100);

// What the submission is answered once its game has been replayed.
CheckAnswer Decide(Store& store, const QueuedCheck& check, const online::Verdict& verdict) {
  if (!verdict.accepted) return ErrorAnswer(422, verdict.reason);
  const std::optional<Token> issued = store.FindToken(check.token);
  if (!issued) return ErrorAnswer(403, "the token is not one this server gave");
  // The game's own time passed in real time too, after its token was given.
  const int64_t now = NowMs();
  if (now - issued->issuedAtMs < static_cast<int64_t>(verdict.playedMs))
    return ErrorAnswer(422, "the game lasted longer than the time since its token was given");
  Entry entry{0, verdict.name, verdict.score, verdict.playedMs, now / 1000, check.recording};
  switch (store.Enter(check.token, entry)) {
    case Entered::Yes: return JsonAnswer(201, EntryJson(entry));
    case Entered::AlreadyThere: return JsonAnswer(200, {{"id", entry.id}, {"already", true}});
    case Entered::TokenUsed: break;
  }
  return ErrorAnswer(409, "the token has been used already");
}

}  // namespace

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

CheckQueue::CheckQueue(Store& store, const Checker& checker, int checkers) : store_(store), checker_(checker) {
  for (int i = 0; i < checkers; ++i) checkers_.emplace_back([this] { Work(); });
}

CheckQueue::~CheckQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& checker : checkers_) checker.join();
}

std::optional<CheckAnswer> CheckQueue::Check(const QueuedCheck& check) {
  const int64_t id = store_.QueueCheck(check, NowMs());
  queued_.notify_one();
  const auto deadline = std::chrono::steady_clock::now() + 2 * checker_.wallLimit + std::chrono::minutes(1);
  std::unique_lock lock(mutex_);
  for (;;) {
    lock.unlock();
    if (std::optional<CheckAnswer> answer = store_.TakeAnswer(id)) return answer;
    lock.lock();
    if (stopping_ || std::chrono::steady_clock::now() > deadline) return std::nullopt;
    answered_.wait_for(lock, kLookAgain);
  }
}

void CheckQueue::Work() {
  const int64_t heldTooLongMs = 2 * std::chrono::duration_cast<std::chrono::milliseconds>(checker_.wallLimit).count();
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    lock.unlock();
    std::optional<QueuedCheck> check;
    try {
      const int64_t now = NowMs();
      check = store_.TakeCheck(now, now - heldTooLongMs);
      if (check) {
        const auto began = std::chrono::steady_clock::now();
        const online::Verdict verdict = RunCheck(checker_, check->recording, {check->name, check->score});
        CheckAnswer answer = Decide(store_, *check, verdict);
        answer.checkMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
        store_.AnswerCheck(check->id, answer);
        answered_.notify_all();
      }
    } catch (const std::exception& e) {
      // The database failed this once (a lost connection, a full disk): the check stays held and
      // is taken again later, here or elsewhere; the checker goes on after a pause.
      std::fprintf(stderr, "zumbra3-server: a check failed: %s\n", e.what());
      check.reset();
    }
    lock.lock();
    // With nothing to take, a look again a moment later: another server may queue one.
    if (!check && !stopping_) queued_.wait_for(lock, kLookAgain * 3);
  }
}

}  // namespace zumbra::server

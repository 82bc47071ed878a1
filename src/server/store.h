#pragma once
// The online table's storage: SQLite (sqlite_store) or PostgreSQL (postgres_store). The schema's
// versions are applied in order at start, so a database of an older server is brought up to date
// and one of a newer server is refused.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zumbra::server {

struct Entry {
  int64_t id = 0;
  std::string name;  // UTF-8
  int32_t score = 0;
  uint64_t playedMs = 0;
  int64_t enteredAt = 0;  // Unix seconds
  std::string recording;
};

struct Token {
  int64_t issuedAtMs = 0;  // Unix milliseconds
  bool used = false;
};

enum class Entered { Yes, AlreadyThere, TokenUsed };

// A submitted game waiting for its check, which any server sharing the database may take.
struct QueuedCheck {
  int64_t id = 0;
  std::string token;
  std::string name;
  int32_t score = 0;
  std::string recording;
};

// What the server that checked it answers the submission.
struct CheckAnswer {
  int status = 0;
  std::string body;
  int64_t checkMs = 0;  // how long the check took
};

// The table's storage, whichever database holds it. Each call is one transaction; a store may be
// shared by the server's threads.
class Store {
 public:
  virtual ~Store() = default;

  // A token serves for three days, longer than any recording may play (two days); the ones older
  // go as a new one is given.
  static constexpr int64_t kTokenLifeMs = int64_t{3} * 24 * 3600 * 1000;
  virtual void IssueToken(const std::string& token, int64_t nowMs) = 0;
  virtual std::optional<Token> FindToken(const std::string& token) = 0;
  // In one transaction: the token is spent and the entry goes in, or neither. A recording already
  // in the table (the same bytes) is not entered twice: `id` then names the entry it is.
  virtual Entered Enter(const std::string& token, Entry& entry) = 0;
  virtual std::vector<Entry> Top(int count) = 0;  // without their recordings
  virtual std::optional<Entry> Find(int64_t id) = 0;
  virtual int64_t Count() = 0;
  virtual int SchemaVersion() = 0;

  // The checks waiting and under way. A check is queued (and the ones queued ten minutes ago and
  // more, answered or abandoned, forgotten), taken by one server (or again, once taken before
  // `takenBeforeMs` and still not answered: its server went), answered, and its answer taken by
  // the one that queued it, which forgets it.
  static constexpr int64_t kForgetChecksAfterMs = int64_t{10} * 60 * 1000;
  virtual int64_t QueueCheck(const QueuedCheck& check, int64_t nowMs) = 0;
  virtual std::optional<QueuedCheck> TakeCheck(int64_t nowMs, int64_t takenBeforeMs) = 0;
  virtual void AnswerCheck(int64_t id, const CheckAnswer& answer) = 0;
  virtual std::optional<CheckAnswer> TakeAnswer(int64_t id) = 0;
  virtual int64_t ChecksWaiting() = 0;  // not answered yet
};

// SQLite in one file (WAL), for a table on one machine: a path. PostgreSQL, which several servers
// may share: a connection URI (postgresql://…, postgres://…). Throws std::runtime_error with the
// reason when the database cannot be opened, or is of a newer server's schema.
std::unique_ptr<Store> OpenStore(const std::string& database);

// The SHA-256 of a recording, by which the table knows it: the same bytes are the same game.
std::string RecordingDigest(const std::string& recording);

}  // namespace zumbra::server

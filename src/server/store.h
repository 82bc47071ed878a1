#pragma once
// The online table's storage: SQLite in one file (WAL; each write one transaction). The schema's
// versions are applied in order at start (PRAGMA user_version says which the file has), so a file
// of an older server is brought up to date and one of a newer server is refused.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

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

class Store {
 public:
  // Opens (or makes) the database file; throws std::runtime_error with the reason.
  explicit Store(const std::filesystem::path& file);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // A token serves for three days, longer than any recording may play (two days); the ones older
  // go as a new one is given.
  static constexpr int64_t kTokenLifeMs = int64_t{3} * 24 * 3600 * 1000;
  void IssueToken(const std::string& token, int64_t nowMs);
  std::optional<Token> FindToken(const std::string& token);
  // In one transaction: the token is spent and the entry goes in, or neither. A recording already
  // in the table (the same bytes) is not entered twice: `id` then names the entry it is.
  Entered Enter(const std::string& token, Entry& entry);
  std::vector<Entry> Top(int count);  // without their recordings
  std::optional<Entry> Find(int64_t id);
  int64_t Count();
  int SchemaVersion();

 private:
  std::mutex mutex_;  // one connection, one statement at a time
  sqlite3* db_ = nullptr;
};

}  // namespace zumbra::server

#pragma once
// The table in one SQLite file: WAL, each write one transaction, one connection shared by the
// server's threads in turn. PRAGMA user_version says which of the schema's versions the file has.
#include <filesystem>
#include <mutex>

#include "server/store.h"

struct sqlite3;

namespace zumbra::server {

class SqliteStore : public Store {
 public:
  explicit SqliteStore(const std::filesystem::path& file);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  void IssueToken(const std::string& token, int64_t nowMs) override;
  std::optional<Token> FindToken(const std::string& token) override;
  Entered Enter(const std::string& token, Entry& entry) override;
  std::vector<Entry> Top(int count) override;
  std::optional<Entry> Find(int64_t id) override;
  int64_t Count() override;
  int SchemaVersion() override;
  int64_t QueueCheck(const QueuedCheck& check, int64_t nowMs) override;
  std::optional<QueuedCheck> TakeCheck(int64_t nowMs, int64_t takenBeforeMs) override;
  void AnswerCheck(int64_t id, const CheckAnswer& answer) override;
  std::optional<CheckAnswer> TakeAnswer(int64_t id) override;
  int64_t ChecksWaiting() override;

 private:
  std::mutex mutex_;  // one connection, one statement at a time
  sqlite3* db_ = nullptr;
};

}  // namespace zumbra::server

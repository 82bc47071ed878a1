#pragma once
// The table in PostgreSQL (libpqxx), which several servers behind one balancer may share: each
// call one transaction; a token is spent by one server only (its row taken with its update), and
// a recording entered by one only (its digest unique). The schema's versions are applied at start
// under an advisory lock, so servers started at once take them in turn.
#include <memory>
#include <mutex>
#include <pqxx/connection>
#include <string>

#include "server/store.h"

namespace zumbra::server {

class PostgresStore : public Store {
 public:
  explicit PostgresStore(const std::string& uri);
  ~PostgresStore() override;
  PostgresStore(const PostgresStore&) = delete;
  PostgresStore& operator=(const PostgresStore&) = delete;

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
  std::mutex mutex_;  // one connection, one transaction at a time
  std::unique_ptr<pqxx::connection> db_;
};

}  // namespace zumbra::server

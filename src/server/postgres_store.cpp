/*
 * Keeps tokens, entries and queued checks in PostgreSQL over a single connection. The constructor
 * connects and brings the schema up to date; after that the methods take the mutex, work in a
 * transaction and turn rows into plain values. A check passes through QueueCheck, TakeCheck,
 * AnswerCheck and TakeAnswer, perhaps called by different servers, and its row's taken_ms and
 * answer_status tell how far it has got. A transaction that leaves scope without a commit is
 * rolled back, which the early returns of Enter rely on.
 */
#include "server/postgres_store.h"

#include <array>
#include <pqxx/pqxx>
#include <stdexcept>

namespace zumbra::server {
namespace {

// The schema, one step a version, as in SQLite's; a new version is a new step at the end.
constexpr std::array<const char*, 3> kMigrations = {
    R"(CREATE TABLE tokens (token TEXT PRIMARY KEY, issued_ms BIGINT NOT NULL, used BOOLEAN NOT NULL DEFAULT FALSE);
       CREATE TABLE entries (id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL, score INTEGER NOT NULL,
                             played_ms BIGINT NOT NULL, entered_at BIGINT NOT NULL,
                             recording BYTEA NOT NULL, digest BYTEA NOT NULL UNIQUE);
       CREATE INDEX entries_by_score ON entries (score DESC, id);)",
    "CREATE INDEX tokens_by_age ON tokens (issued_ms);",
    R"(CREATE TABLE checks (id BIGSERIAL PRIMARY KEY, token TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL,
                            recording BYTEA NOT NULL, queued_ms BIGINT NOT NULL, taken_ms BIGINT,
                            answer_status INTEGER, answer TEXT, check_ms BIGINT);
       CREATE INDEX checks_by_answer ON checks (answer_status, id);)",
};

constexpr int64_t kMigrationLock = 0x7a756d627261;  // "zumbra": the servers' lock while they migrate

// BYTEA arrives as escaped text; binarystring decodes it to the raw bytes, so zero bytes inside a
// recording survive.
std::string Bytes(const pqxx::field& field) {
  const pqxx::binarystring bytes(field);
  return bytes.str();
}

// Reads by position, so a query must select id, name, score, played_ms, entered_at in this order.
// Pass withRecording only when the recording was selected as the sixth column: row[5] is not
// touched otherwise.
Entry EntryOf(const pqxx::row& row, bool withRecording) {
  return Entry{row[0].as<int64_t>(),  row[1].as<std::string>(), row[2].as<int32_t>(),
               row[3].as<uint64_t>(), row[4].as<int64_t>(),     withRecording ? Bytes(row[5]) : std::string()};
}

}  // namespace

PostgresStore::PostgresStore(const std::string& uri) {
  try {
    db_ = std::make_unique<pqxx::connection>(uri);
    pqxx::work migration(*db_);
    // Held until this transaction ends. A second server waits here, and its later SELECT then sees
    // the version the first one committed.
    migration.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
    migration.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    pqxx::result found = migration.exec("SELECT version FROM schema_version");
    int version = found.empty() ? 0 : found[0][0].as<int>();
    // The UPDATE below and SchemaVersion both count on this one row being there.
    if (found.empty()) migration.exec("INSERT INTO schema_version VALUES (0)");
    // Thrown as a plain runtime_error, which the handler for pqxx::failure does not catch, so the
    // message goes out as it is.
    if (version > static_cast<int>(kMigrations.size()))
      throw std::runtime_error("the database is of a newer server (schema " + std::to_string(version) + ")");
    // Step i leads from version i to i + 1: a database at version 1 runs steps 1 and 2 and is
    // stored as 3. All steps and the new number share one transaction, so a failing step leaves
    // the old schema and the old number.
    for (; version < static_cast<int>(kMigrations.size()); ++version)
      migration.exec(kMigrations[static_cast<size_t>(version)]);
    migration.exec_params("UPDATE schema_version SET version = $1", version);
    migration.commit();
  } catch (const pqxx::failure& e) {
    throw std::runtime_error(std::string("PostgreSQL: ") + e.what());
  }
}

PostgresStore::~PostgresStore() = default;

int PostgresStore::SchemaVersion() {
  std::lock_guard lock(mutex_);
  pqxx::read_transaction read(*db_);
  return read.exec1("SELECT version FROM schema_version")[0].as<int>();
}

void PostgresStore::IssueToken(const std::string& token, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  pqxx::work write(*db_);
  // A token exactly kTokenLifeMs old is still kept. Clearing happens only here, so FindToken may
  // return an older one until the next token is issued.
  write.exec_params("DELETE FROM tokens WHERE issued_ms < $1", nowMs - kTokenLifeMs);
  write.exec_params("INSERT INTO tokens (token, issued_ms) VALUES ($1, $2)", token, nowMs);
  write.commit();
}

std::optional<Token> PostgresStore::FindToken(const std::string& token) {
  std::lock_guard lock(mutex_);
  pqxx::read_transaction read(*db_);
  const pqxx::result found = read.exec_params("SELECT issued_ms, used FROM tokens WHERE token = $1", token);
  if (found.empty()) return std::nullopt;
  return Token{found[0][0].as<int64_t>(), found[0][1].as<bool>()};
}

// The digest is looked up before the token is spent, so a recording sent again gets AlreadyThere
// and the id of its entry, even when its token is used up.
Entered PostgresStore::Enter(const std::string& token, Entry& entry) {
  std::lock_guard lock(mutex_);
  const pqxx::binarystring digest(RecordingDigest(entry.recording));
  // Run from the handler only: by then the write transaction has been unwound, which matters
  // because a connection carries one transaction at a time. The row it looks for is committed, or
  // the insert would not have failed on it.
  const auto already = [&] {
    pqxx::read_transaction read(*db_);
    entry.id = read.exec_params1("SELECT id FROM entries WHERE digest = $1", digest)[0].as<int64_t>();
    return Entered::AlreadyThere;
  };
  try {
    pqxx::work write(*db_);
    const pqxx::result same = write.exec_params("SELECT id FROM entries WHERE digest = $1", digest);
    if (!same.empty()) {
      entry.id = same[0][0].as<int64_t>();
      return Entered::AlreadyThere;
    }
    // The test and the change are one statement, so of two servers spending the same token the
    // second waits for the row and then matches nothing. An unknown token also changes no row and
    // gives TokenUsed.
    if (write.exec_params("UPDATE tokens SET used = TRUE WHERE token = $1 AND NOT used", token).affected_rows() != 1)
      return Entered::TokenUsed;
    entry.id = write
                   .exec_params1(
                       "INSERT INTO entries (name, score, played_ms, entered_at, recording, digest) "
                       "VALUES ($1, $2, $3, $4, $5, $6) RETURNING id",
                       entry.name, entry.score, static_cast<int64_t>(entry.playedMs), entry.enteredAt,
                       pqxx::binarystring(entry.recording), digest)[0]
                   .as<int64_t>();
    write.commit();
    return Entered::Yes;
  } catch (const pqxx::unique_violation&) {
    // Another server entered the same recording a moment before: this one's token stays unspent.
    return already();
  }
}

// Equal scores go by id, the earlier entry first: 500 (id 7), 500 (id 3) and 900 (id 9) come out
// as 9, 3, 7. The recordings are left empty to keep the list light.
std::vector<Entry> PostgresStore::Top(int count) {
  std::lock_guard lock(mutex_);
  pqxx::read_transaction read(*db_);
  std::vector<Entry> entries;
  for (const pqxx::row& row : read.exec_params(
           "SELECT id, name, score, played_ms, entered_at FROM entries ORDER BY score DESC, id LIMIT $1", count))
    entries.push_back(EntryOf(row, false));
  return entries;
}

std::optional<Entry> PostgresStore::Find(int64_t id) {
  std::lock_guard lock(mutex_);
  pqxx::read_transaction read(*db_);
  const pqxx::result found =
      read.exec_params("SELECT id, name, score, played_ms, entered_at, recording FROM entries WHERE id = $1", id);
  if (found.empty()) return std::nullopt;
  return EntryOf(found[0], true);
}

int64_t PostgresStore::Count() {
  std::lock_guard lock(mutex_);
  pqxx::read_transaction read(*db_);
  return read.exec1("SELECT count(*) FROM entries")[0].as<int64_t>();
}

int64_t PostgresStore::QueueCheck(const QueuedCheck& check, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  pqxx::work write(*db_);
  // Old rows go whatever their state, which also clears answers nobody collected.
  write.exec_params("DELETE FROM checks WHERE queued_ms < $1", nowMs - kForgetChecksAfterMs);
  const int64_t id = write
                         .exec_params1(
                             "INSERT INTO checks (token, name, score, recording, queued_ms) "
                             "VALUES ($1, $2, $3, $4, $5) RETURNING id",
                             check.token, check.name, check.score, pqxx::binarystring(check.recording), nowMs)[0]
                         .as<int64_t>();
  write.commit();
  return id;
}

// The oldest check no server holds, taken by this one: the others pass over it (SKIP LOCKED) to the
// next, so that each server takes its own at once.
std::optional<QueuedCheck> PostgresStore::TakeCheck(int64_t nowMs, int64_t takenBeforeMs) {
  std::lock_guard lock(mutex_);
  pqxx::work write(*db_);
  // A check held since before takenBeforeMs counts as abandoned. With takenBeforeMs 880000, one
  // taken at 870000 is handed out again, while one taken at 880000 stays with its holder.
  const pqxx::result taken = write.exec_params(
      "UPDATE checks SET taken_ms = $1 WHERE id = (SELECT id FROM checks WHERE answer_status IS NULL AND "
      "(taken_ms IS NULL OR taken_ms < $2) ORDER BY id FOR UPDATE SKIP LOCKED LIMIT 1) "
      "RETURNING id, token, name, score, recording",
      nowMs, takenBeforeMs);
  // The claim is committed before the check is handed out; if the commit throws, the caller gets
  // no check. The result was already fetched and stays readable.
  write.commit();
  if (taken.empty()) return std::nullopt;
  const pqxx::row& row = taken[0];
  return QueuedCheck{row[0].as<int64_t>(), row[1].as<std::string>(), row[2].as<std::string>(), row[3].as<int32_t>(),
                     Bytes(row[4])};
}

// Setting answer_status takes the check out of TakeCheck's reach and opens it to TakeAnswer. If a
// check was taken twice, the later answer overwrites the earlier one, or changes nothing once the
// row is gone.
void PostgresStore::AnswerCheck(int64_t id, const CheckAnswer& answer) {
  std::lock_guard lock(mutex_);
  pqxx::work write(*db_);
  write.exec_params("UPDATE checks SET answer_status = $1, answer = $2, check_ms = $3 WHERE id = $4", answer.status,
                    answer.body, answer.checkMs, id);
  write.commit();
}

std::optional<CheckAnswer> PostgresStore::TakeAnswer(int64_t id) {
  std::lock_guard lock(mutex_);
  pqxx::work write(*db_);
  // Reading and deleting in one statement gives an answer out once. An unanswered check and an
  // unknown id both give nothing.
  const pqxx::result found = write.exec_params(
      "DELETE FROM checks WHERE id = $1 AND answer_status IS NOT NULL RETURNING answer_status, answer, check_ms", id);
  write.commit();
  if (found.empty()) return std::nullopt;
  return CheckAnswer{found[0][0].as<int>(), found[0][1].as<std::string>(), found[0][2].as<int64_t>()};
}

// Counts checks being run as well as those nobody has taken, since only an answer ends the wait.
int64_t PostgresStore::ChecksWaiting() {
  std::lock_guard lock(mutex_);
  pqxx::read_transaction read(*db_);
  return read.exec1("SELECT count(*) FROM checks WHERE answer_status IS NULL")[0].as<int64_t>();
}

}  // namespace zumbra::server

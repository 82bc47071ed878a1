/*
 * Keeps tokens, entries and queued checks in one SQLite file, which several server processes may
 * have open. Statement and Transaction wrap the C interface so that errors become exceptions and
 * statements and transactions end with their scope. The constructor opens the file and applies the
 * schema steps; the data methods then take the mutex, which also protects per-connection values
 * such as the last inserted id. Methods that read and then write do both inside one Transaction,
 * so another process cannot slip in between.
 */
#include "server/sqlite_store.h"

#include <sqlite3.h>

#include <array>
#include <stdexcept>

namespace zumbra::server {
namespace {

// The schema, one step a version; a new version is a new step at the end, never an edit.
constexpr std::array<const char*, 3> kMigrations = {
    R"(CREATE TABLE tokens (token TEXT PRIMARY KEY, issued_ms INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0);
       CREATE TABLE entries (id INTEGER PRIMARY KEY, name TEXT NOT NULL, score INTEGER NOT NULL,
                             played_ms INTEGER NOT NULL, entered_at INTEGER NOT NULL,
                             recording BLOB NOT NULL, digest BLOB NOT NULL UNIQUE);
       CREATE INDEX entries_by_score ON entries (score DESC, id);)",
    // Tokens are kept for a while only (Store::kTokenLifeMs): found by their age.
    "CREATE INDEX tokens_by_age ON tokens (issued_ms);",
    // The checks waiting and under way (Store::QueueCheck).
    R"(CREATE TABLE checks (id INTEGER PRIMARY KEY, token TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL,
                            recording BLOB NOT NULL, queued_ms INTEGER NOT NULL, taken_ms INTEGER,
                            answer_status INTEGER, answer TEXT, check_ms INTEGER);
       CREATE INDEX checks_by_answer ON checks (answer_status, id);)",
};

// Owns one prepared statement until the end of its scope. Parameters are numbered from 1 but
// result columns from 0, as in SQLite itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // When preparing fails SQLite leaves stmt_ null, so nothing is lost although the destructor
    // does not run after a throwing constructor.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int i, int64_t value) {
    sqlite3_bind_int64(stmt_, i, value);
    return *this;
  }
  Statement& Bind(int i, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary may be bound, as Enter does
    // with the digest.
    sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& BindBlob(int i, const std::string& bytes) {
    sqlite3_bind_blob(stmt_, i, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // True while there is a row; throws on an error.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(sqlite3_errmsg(db_));
  }
  int64_t Int(int column) { return sqlite3_column_int64(stmt_, column); }
  // Serves for blobs as well as text: the length comes from SQLite, so zero bytes survive. NULL
  // and a zero-length blob both give an empty string.
  std::string Text(int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // The message is copied before the buffer holding it is freed.
    const std::string why = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    throw std::runtime_error(why);
  }
}

// A transaction that is rolled back unless committed.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at the start. With a plain BEGIN two processes could both read
  // the same state before either of them wrote.
  explicit Transaction(sqlite3* db) : db_(db) { Exec(db_, "BEGIN IMMEDIATE"); }
  ~Transaction() {
    // Calls SQLite directly and ignores the result: Exec could throw, and an exception leaving a
    // destructor ends the program.
    if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit() {
    Exec(db_, "COMMIT");
    // Reached only if COMMIT succeeded; after a failed one the destructor still rolls back.
    done_ = true;
  }

 private:
  sqlite3* db_;
  bool done_ = false;
};

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open usually still leaves a handle, which carries the message and has to be closed,
    // in that order.
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open " + file.string() + ": " + why);
  }
  // Waits up to 5 seconds for a lock held by another process before a statement fails as busy.
  sqlite3_busy_timeout(db_, 5000);
  // With WAL, readers go on while another connection writes; FULL syncs the log at each commit, so
  // a committed entry survives a power cut.
  Exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  // Each step in a transaction of its own, the version read again inside it: servers started at
  // once on one file take the steps in turn.
  for (;;) {
    Transaction migration(db_);
    // A new file reports 0 and gets every step. A file at version 1 takes steps 1 and 2 in two
    // rounds, and the third round finds 3 and leaves the loop.
    const int version = SchemaVersion();
    if (version > static_cast<int>(kMigrations.size())) {
      // Marks the transaction as done, so its destructor does not send a ROLLBACK to the handle
      // closed on the next line.
      migration.Commit();
      sqlite3_close(db_);
      throw std::runtime_error(file.string() + " is of a newer server (schema " + std::to_string(version) + ")");
    }
    if (version == static_cast<int>(kMigrations.size())) {
      migration.Commit();
      break;
    }
    Exec(db_, kMigrations[static_cast<size_t>(version)]);
    Exec(db_, ("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
    migration.Commit();
  }
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

// Takes no mutex; the constructor also calls it inside its migration transaction.
int SqliteStore::SchemaVersion() {
  Statement version(db_, "PRAGMA user_version");
  return version.Step() ? static_cast<int>(version.Int(0)) : 0;
}

void SqliteStore::IssueToken(const std::string& token, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  Transaction write(db_);
  // Only tokens strictly older than kTokenLifeMs go, and only when a new one is issued.
  Statement expired(db_, "DELETE FROM tokens WHERE issued_ms < ?");
  expired.Bind(1, nowMs - kTokenLifeMs).Step();
  Statement insert(db_, "INSERT INTO tokens (token, issued_ms) VALUES (?, ?)");
  insert.Bind(1, token).Bind(2, nowMs).Step();
  write.Commit();
}

std::optional<Token> SqliteStore::FindToken(const std::string& token) {
  std::lock_guard lock(mutex_);
  Statement find(db_, "SELECT issued_ms, used FROM tokens WHERE token = ?");
  find.Bind(1, token);
  if (!find.Step()) return std::nullopt;
  // Returns the token whatever its age or state; judging both is left to the caller.
  return Token{find.Int(0), find.Int(1) != 0};
}

// Spending the token and adding the entry succeed or fail together. A recording already entered is
// recognised first, so sending it again costs no token and gives back the existing id.
Entered SqliteStore::Enter(const std::string& token, Entry& entry) {
  std::lock_guard lock(mutex_);
  Transaction write(db_);
  {
    Statement same(db_, "SELECT id FROM entries WHERE digest = ?");
    if (same.BindBlob(1, RecordingDigest(entry.recording)).Step()) {
      entry.id = same.Int(0);
      return Entered::AlreadyThere;
    }
  }
  Statement spend(db_, "UPDATE tokens SET used = 1 WHERE token = ? AND used = 0");
  spend.Bind(1, token).Step();
  // Counts the rows of the UPDATE just run, so it must come before any other write. Zero means the
  // token is unknown or already spent; returning here rolls back.
  if (sqlite3_changes(db_) != 1) return Entered::TokenUsed;
  Statement insert(db_,
                   "INSERT INTO entries (name, score, played_ms, entered_at, recording, digest) "
                   "VALUES (?, ?, ?, ?, ?, ?)");
  insert.Bind(1, entry.name)
      .Bind(2, entry.score)
      .Bind(3, static_cast<int64_t>(entry.playedMs))
      .Bind(4, entry.enteredAt)
      .BindBlob(5, entry.recording)
      .BindBlob(6, RecordingDigest(entry.recording))
      .Step();
  // Belongs to this connection's last insert, so it is read while the mutex is still held.
  entry.id = sqlite3_last_insert_rowid(db_);
  write.Commit();
  return Entered::Yes;
}

std::vector<Entry> SqliteStore::Top(int count) {
  std::lock_guard lock(mutex_);
  Statement top(db_, "SELECT id, name, score, played_ms, entered_at FROM entries ORDER BY score DESC, id LIMIT ?");
  // SQLite takes a negative LIMIT as no limit at all, so a negative count would return the whole
  // table.
  top.Bind(1, count);
  std::vector<Entry> entries;
  while (top.Step())
    entries.push_back(
        {top.Int(0), top.Text(1), static_cast<int32_t>(top.Int(2)), static_cast<uint64_t>(top.Int(3)), top.Int(4), {}});
  return entries;
}

std::optional<Entry> SqliteStore::Find(int64_t id) {
  std::lock_guard lock(mutex_);
  Statement find(db_, "SELECT id, name, score, played_ms, entered_at, recording FROM entries WHERE id = ?");
  find.Bind(1, id);
  if (!find.Step()) return std::nullopt;
  // Text reads the recording's blob here, byte for byte.
  return Entry{find.Int(0), find.Text(1), static_cast<int32_t>(find.Int(2)), static_cast<uint64_t>(find.Int(3)),
               find.Int(4), find.Text(5)};
}

int64_t SqliteStore::Count() {
  std::lock_guard lock(mutex_);
  Statement count(db_, "SELECT count(*) FROM entries");
  return count.Step() ? count.Int(0) : 0;
}

int64_t SqliteStore::QueueCheck(const QueuedCheck& check, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  Transaction write(db_);
  // Goes by queueing time alone, so abandoned checks and uncollected answers disappear too.
  Statement old(db_, "DELETE FROM checks WHERE queued_ms < ?");
  old.Bind(1, nowMs - kForgetChecksAfterMs).Step();
  Statement insert(db_, "INSERT INTO checks (token, name, score, recording, queued_ms) VALUES (?, ?, ?, ?, ?)");
  insert.Bind(1, check.token)
      .Bind(2, check.name)
      .Bind(3, check.score)
      .BindBlob(4, check.recording)
      .Bind(5, nowMs)
      .Step();
  const int64_t id = sqlite3_last_insert_rowid(db_);
  write.Commit();
  return id;
}

// Picks the lowest id that is unanswered and either untaken or taken before takenBeforeMs.
// Selecting and marking happen under one write lock, so two processes cannot take the same check
// at once. With nothing to take, the transaction is rolled back unchanged.
std::optional<QueuedCheck> SqliteStore::TakeCheck(int64_t nowMs, int64_t takenBeforeMs) {
  std::lock_guard lock(mutex_);
  Transaction write(db_);
  Statement next(db_,
                 "SELECT id, token, name, score, recording FROM checks WHERE answer_status IS NULL AND "
                 "(taken_ms IS NULL OR taken_ms < ?) ORDER BY id LIMIT 1");
  if (!next.Bind(1, takenBeforeMs).Step()) return std::nullopt;
  QueuedCheck check{next.Int(0), next.Text(1), next.Text(2), static_cast<int32_t>(next.Int(3)), next.Text(4)};
  Statement take(db_, "UPDATE checks SET taken_ms = ? WHERE id = ?");
  take.Bind(1, nowMs).Bind(2, check.id).Step();
  write.Commit();
  return check;
}

void SqliteStore::AnswerCheck(int64_t id, const CheckAnswer& answer) {
  std::lock_guard lock(mutex_);
  // A single statement commits by itself, so no Transaction is needed. If the row has been cleared
  // meanwhile, it changes nothing and raises no error.
  Statement answered(db_, "UPDATE checks SET answer_status = ?, answer = ?, check_ms = ? WHERE id = ?");
  answered.Bind(1, answer.status).Bind(2, answer.body).Bind(3, answer.checkMs).Bind(4, id).Step();
}

// The row is deleted with the reading, so a second call for the same id gives nothing, just as for
// a check still unanswered.
std::optional<CheckAnswer> SqliteStore::TakeAnswer(int64_t id) {
  std::lock_guard lock(mutex_);
  Transaction write(db_);
  Statement find(db_, "SELECT answer_status, answer, check_ms FROM checks WHERE id = ? AND answer_status IS NOT NULL");
  if (!find.Bind(1, id).Step()) return std::nullopt;
  CheckAnswer answer{static_cast<int>(find.Int(0)), find.Text(1), find.Int(2)};
  Statement forget(db_, "DELETE FROM checks WHERE id = ?");
  forget.Bind(1, id).Step();
  write.Commit();
  return answer;
}

int64_t SqliteStore::ChecksWaiting() {
  std::lock_guard lock(mutex_);
  // Includes checks that are taken but not yet answered.
  Statement count(db_, "SELECT count(*) FROM checks WHERE answer_status IS NULL");
  return count.Step() ? count.Int(0) : 0;
}

}  // namespace zumbra::server

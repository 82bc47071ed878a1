/*
 * Exercises the SQLite store against a real database file, with a new folder for each test. Tokens
 * are issued with a time in milliseconds, an entry is spent against a token, and the results are
 * read back through the same store or a reopened one. Each store is local to its test body, so it
 * is destroyed before the folder is removed.
 */
#include "server/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace zumbra::server {
namespace {

class StoreTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("zumbra3-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path File() const { return folder_ / "online.sqlite"; }

  std::filesystem::path folder_;
};

Entry AnEntry(std::string recording, int32_t score) { return Entry{0, "Игрок", score, 1000, 0, std::move(recording)}; }

TEST_F(StoreTest, ATokenEntersOneGameOnceAndTheSameGameIsNeverEnteredTwice) {
  SqliteStore store(File());
  store.IssueToken("a", 1);
  store.IssueToken("b", 2);
  Entry first = AnEntry("game one", 10);
  EXPECT_EQ(store.Enter("a", first), Entered::Yes);
  EXPECT_TRUE(store.FindToken("a")->used);
  Entry again = AnEntry("game two", 20);
  EXPECT_EQ(store.Enter("a", again), Entered::TokenUsed);
  // Token "b" is still unspent, so only the repeated game can cause the refusal; Enter then puts
  // the id of the stored entry into the one passed in.
  Entry same = AnEntry("game one", 10);
  EXPECT_EQ(store.Enter("b", same), Entered::AlreadyThere);
  EXPECT_EQ(same.id, first.id);
  EXPECT_FALSE(store.FindToken("b")->used);  // a game already there spends no token
  EXPECT_EQ(store.Count(), 1);
  EXPECT_EQ(store.Find(first.id)->recording, "game one");
}

TEST_F(StoreTest, ATokenServesForThreeDaysOnly) {
  SqliteStore store(File());
  store.IssueToken("old", 0);
  // FindToken takes no time, so age shows against the times given to IssueToken: once "new" is
  // issued, "old" is kTokenLifeMs + 1 old and gone, while "young" is 2 ms old.
  store.IssueToken("young", Store::kTokenLifeMs - 1);
  store.IssueToken("new", Store::kTokenLifeMs + 1);
  EXPECT_FALSE(store.FindToken("old"));
  EXPECT_TRUE(store.FindToken("young"));
  EXPECT_TRUE(store.FindToken("new"));
}

TEST_F(StoreTest, TheTableIsBestFirstAndOutlivesTheServer) {
  {
    SqliteStore store(File());
    for (int i = 0; i < 5; ++i) {
      store.IssueToken(std::to_string(i), 0);
      // Gives the scores 0, 2, 4, 1, 3, so insertion order cannot pass for best first.
      Entry e = AnEntry("game " + std::to_string(i), i * 7 % 5);
      store.Enter(std::to_string(i), e);
    }
  }
  SqliteStore reopened(File());
  std::vector<int32_t> scores;
  for (const Entry& e : reopened.Top(3)) scores.push_back(e.score);
  EXPECT_EQ(scores, (std::vector<int32_t>{4, 3, 2}));
  EXPECT_EQ(reopened.SchemaVersion(), 3);
}

TEST_F(StoreTest, AFileOfANewerServerIsRefused) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  // 99 is above the schema version 3 that the store itself writes, so the constructor must throw.
  sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_THROW(SqliteStore{File()}, std::runtime_error);
}

}  // namespace
}  // namespace zumbra::server

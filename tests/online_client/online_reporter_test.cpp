// The game's link to an online table, against a table on 127.0.0.1 that gives numbered start
// tokens and keeps what it is sent: each game's record goes with that game's own token, a game
// without a record sends nothing, and a send that got no answer goes again once the table is back.
// The game is played by setting its state between two looks for an event, as the link sees it.
#include "online_client/online_reporter.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "loop/game_state.h"
#include "platform/headless/headless_backend.h"
#include "platform/system_files.h"
#include "records/records_file.h"

namespace zumbra {
namespace {

namespace fs = std::filesystem;

class Table {
 public:
  // On a free port of 127.0.0.1, or on `port`.
  explicit Table(int port = 0) {
    http_.Post("/api/token", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      const std::string token = std::string(31, 't') + std::to_string(++tokens_ % 10);
      res.status = 201;
      res.set_content(nlohmann::json{{"token", token}}.dump(), "application/json");
    });
    http_.Post("/api/submissions", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      submissions_.push_back(nlohmann::json::parse(req.body));
      res.status = 201;
      res.set_content("{}", "application/json");
    });
    port_ = port ? (http_.bind_to_port("127.0.0.1", port) ? port : -1) : http_.bind_to_any_port("127.0.0.1");
    listening_ = std::thread([this] { http_.listen_after_bind(); });
    while (port_ > 0 && !http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Table() {
    http_.stop();
    listening_.join();
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int Port() const { return port_; }
  int Tokens() {
    std::lock_guard lock(mutex_);
    return tokens_;
  }
  std::vector<nlohmann::json> Submissions() {
    std::lock_guard lock(mutex_);
    return submissions_;
  }

 private:
  httplib::Server http_;
  std::thread listening_;
  int port_ = -1;
  std::mutex mutex_;
  int tokens_ = 0;
  std::vector<nlohmann::json> submissions_;
};

class OnlineReporterTest : public ::testing::Test {
 protected:
  OnlineReporterTest() : folder_(MakeScratchFolder("zumbra-online-link-")) {
    Game = {};
    UseRecordsFile(folder_ / "zu3.zu3");
    recorder_ = std::make_unique<script::Recorder>(backend_, folder_ / "session.zs");
  }
  ~OnlineReporterTest() override {
    recorder_.reset();
    UseRecordsFile({});
    Game = {};
    fs::remove_all(folder_);
  }

  // The game looks for an event, on screen `screen`.
  void Look(uint8_t screen) {
    Game.CurScreen = screen;
    Event event;
    recorder_->PollEvent(event);
  }
  // A game from the menu to its end, its start token given meanwhile (a game lasts longer than
  // that); with a name, it makes the table's first place.
  void PlayAGame(Table& table, const std::string& name, int32_t score) {
    const int tokens = table.Tokens();
    Look(ScreenMenu);
    Look(ScreenPlay);
    for (int i = 0; i < 3000 && table.Tokens() == tokens; ++i) {
      Look(ScreenPlay);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Look(ScreenPlay);
    if (name.empty()) return;
    Game.RecordNames[1] = name;
    Game.RecordScores[1] = score;
    Look(ScreenMenu);
  }
  // Looks on at the menu until `done` holds, 30 s at most.
  template <typename Done>
  bool LookUntil(Done done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      Look(ScreenMenu);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }

  fs::path folder_;
  HeadlessBackend backend_;
  std::unique_ptr<script::Recorder> recorder_;
};

TEST_F(OnlineReporterTest, EachGameGoesWithItsOwnTokenAndAGameWithoutARecordSendsNothing) {
  Table table;
  {
    OnlineReporter reporter(table.Url(), *recorder_);
    PlayAGame(table, "Первый", 30);
    PlayAGame(table, "", 0);
    PlayAGame(table, "Третий", 50);
    ASSERT_TRUE(LookUntil([&] { return table.Submissions().size() == 2; }));
  }
  EXPECT_EQ(table.Tokens(), 3);
  const std::vector<nlohmann::json> sent = table.Submissions();
  ASSERT_EQ(sent.size(), 2U);
  const struct {
    std::string name;
    int32_t score;
    char token;  // the last character of the game's token: the first game's and the third's
  } games[] = {{"Первый", 30, '1'}, {"Третий", 50, '3'}};
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i]["name"], games[i].name);
    EXPECT_EQ(sent[i]["score"], games[i].score);
    EXPECT_EQ(sent[i]["token"].get<std::string>().back(), games[i].token) << games[i].name;
    const std::string recording = sent[i]["recording"];
    EXPECT_TRUE(recording.starts_with("# Zumbra 3! ")) << recording.substr(0, 40);
    EXPECT_NE(recording.find("\ndump \""), std::string::npos) << "the recording ends with the state then";
  }
}

TEST_F(OnlineReporterTest, ASendThatGotNoAnswerGoesAgainOnceTheTableIsBack) {
  auto table = std::make_unique<Table>();
  const int port = table->Port();
  OnlineReporter reporter(table->Url(), *recorder_);
  PlayAGame(*table, "", 0);
  table.reset();
  Game.RecordNames[1] = "Упорный";
  Game.RecordScores[1] = 20;
  Look(ScreenMenu);
  // Refused at once (nothing listens), the send goes again 2 s after; the table is back by then.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  Look(ScreenMenu);
  Table back(port);
  ASSERT_EQ(back.Port(), port);
  ASSERT_TRUE(LookUntil([&] { return !back.Submissions().empty(); }));
  EXPECT_EQ(back.Submissions().size(), 1U);
  EXPECT_EQ(back.Submissions()[0]["name"], "Упорный");
}

}  // namespace
}  // namespace zumbra

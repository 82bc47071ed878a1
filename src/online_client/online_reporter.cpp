#include "online_client/online_reporter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "loop/game_state.h"
#include "loop/screen_flow.h"
#include "platform/http_post.h"
#include "platform/log.h"
#include "script/names.h"

namespace zumbra {
namespace {

constexpr int kTimeoutSeconds = 10;
constexpr auto kWaitAtEnd = std::chrono::seconds(3);
constexpr std::array kAgainAfter = {std::chrono::seconds(2), std::chrono::seconds(6)};

std::vector<std::pair<std::string, int32_t>> TableNow() {
  std::vector<std::pair<std::string, int32_t>> table;
  for (int place = 1; place <= 10; ++place) table.emplace_back(Game.RecordNames[place], Game.RecordScores[place]);
  return table;
}

std::string Address(const std::string& url, const char* route) {
  return (url.ends_with("/") ? url : url + "/") + route;
}

}  // namespace

struct OnlineReporter::Link {
  explicit Link(std::string address) : url(std::move(address)) {}
  const std::string url;
  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<std::function<void(Link&)>> jobs;
  bool busy = false, ending = false;
  std::string token;  // the current game's, once the table has given it

  void Send(std::function<void(Link&)> job) {
    {
      std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
    }
    wake.notify_one();
  }

  static void Work(const std::shared_ptr<Link>& link) {
    std::unique_lock lock(link->mutex);
    for (;;) {
      link->wake.wait(lock, [&] { return link->ending || !link->jobs.empty(); });
      if (link->jobs.empty()) return;
      std::function<void(Link&)> job = std::move(link->jobs.front());
      link->jobs.pop_front();
      link->busy = true;
      lock.unlock();
      job(*link);
      lock.lock();
      link->busy = false;
      link->idle.notify_all();
    }
  }
};

OnlineReporter::OnlineReporter(std::string url, script::Recorder& recorder)
    : recorder_(recorder), link_(std::make_shared<Link>(std::move(url))) {
  std::thread([link = link_] { Link::Work(link); }).detach();
  recorder_.SetLookHook([this] { Look(); });
}

OnlineReporter::~OnlineReporter() {
  recorder_.SetLookHook(nullptr);
  std::unique_lock lock(link_->mutex);
  if (!link_->idle.wait_for(lock, kWaitAtEnd, [this] { return link_->jobs.empty() && !link_->busy; }))
    LogLine("the online table has not answered yet; the game ends without waiting for it");
  // The thread ends once it is done with the send under way; the rest is not sent.
  link_->jobs.clear();
  link_->ending = true;
  link_->wake.notify_all();
}

void OnlineReporter::Look() {
  const uint8_t screen = Game.CurScreen;
  if (BeginsAGame(screen_, screen)) {
    // A game begins: its start token is asked for now.
    inGame_ = true;
    tableAtStart_ = TableNow();
    {
      std::lock_guard lock(link_->mutex);
      link_->token.clear();
    }
    link_->Send([](Link& link) {
      const HttpReply reply = HttpPostJson(Address(link.url, "api/token"), "{}", kTimeoutSeconds);
      const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
      if (reply.status == 201 && body.is_object() && body.value("token", "").size() == 32) {
        std::lock_guard lock(link.mutex);
        link.token = body["token"];
      } else {
        LogLine("the online table gave no start token (" + (reply.error.empty() ? reply.body : reply.error) +
                "): this game is not sent to it");
      }
    });
  }
  screen_ = screen;
  if (!inGame_) return;
  bool same = true;
  for (int place = 1; place <= 10 && same; ++place)
    same = Game.RecordNames[place] == tableAtStart_[place - 1].first &&
           Game.RecordScores[place] == tableAtStart_[place - 1].second;
  if (same) return;
  const auto table = TableNow();
  // The name is entered and the table saved: the new result is this game's.
  inGame_ = false;
  auto entered = std::find_if(table.begin(), table.end(), [this](const auto& result) {
    return std::find(tableAtStart_.begin(), tableAtStart_.end(), result) == tableAtStart_.end();
  });
  if (entered == table.end()) return;
  const std::string recording = recorder_.SoFar(script::DumpGameState());
  link_->Send([name = entered->first, score = entered->second, recording](Link& link) {
    std::string token;
    {
      std::lock_guard lock(link.mutex);
      token = link.token;
    }
    if (token.empty()) return;
    const nlohmann::json submission{{"token", token}, {"name", name}, {"score", score}, {"recording", recording}};
    // A send that got no answer goes again, twice, a little later each time (the table enters a
    // game once, however often it comes); not once the game is ending.
    const std::string sent = submission.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    HttpReply reply = HttpPostJson(Address(link.url, "api/submissions"), sent, kTimeoutSeconds);
    for (const auto pause : kAgainAfter) {
      if (reply.status != 0) break;
      std::unique_lock lock(link.mutex);
      if (link.wake.wait_for(lock, pause, [&] { return link.ending; })) break;
      lock.unlock();
      reply = HttpPostJson(Address(link.url, "api/submissions"), sent, kTimeoutSeconds);
    }
    const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
    if (reply.status == 201 || reply.status == 200) {
      LogLine("the online table has the game: " + name + ", " + std::to_string(score));
    } else if (reply.status != 0) {
      LogLine("the online table refused the game: " +
              (body.is_object() ? body.value("error", reply.body) : std::to_string(reply.status)));
    } else {
      LogLine("the online table did not answer (" + reply.error + "); the game stays in your own table");
    }
  });
}

}  // namespace zumbra

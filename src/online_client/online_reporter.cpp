/*
 * Follows the game from the recorder's look hook: a new game opens an exchange and asks for a
 * token, and a change in the ten-place records table fills that exchange with its record. Advance
 * then moves the open exchanges on without blocking, from token to submission to answer. The
 * destructor unhooks first, then runs the same steps against a deadline. Look and the destructor
 * share the exchanges without a lock.
 */
#include "online_client/online_reporter.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "loop/game_state.h"
#include "loop/screen_flow.h"
#include "platform/log.h"
#include "script/names.h"

namespace zumbra {
namespace {

constexpr int kTimeoutSeconds = 10;
// Shorter than one request's timeout, so the game can end with a send still unanswered.
constexpr auto kWaitAtEnd = std::chrono::seconds(3);
// A send that got no answer goes again, twice, a little later each time (the table enters a game
// once, however often it comes).
constexpr std::array kAgainAfter = {std::chrono::seconds(2), std::chrono::seconds(6)};

std::vector<std::pair<std::string, int32_t>> TableNow() {
  std::vector<std::pair<std::string, int32_t>> table;
  for (int place = 1; place <= 10; ++place) table.emplace_back(Game.RecordNames[place], Game.RecordScores[place]);
  return table;
}

// Needs ten rows, with place 1 at index 0; the snapshot is empty until a game begins, so Look
// tests inGame_ first.
bool TableIs(const std::vector<std::pair<std::string, int32_t>>& table) {
  for (int place = 1; place <= 10; ++place)
    if (Game.RecordNames[place] != table[place - 1].first || Game.RecordScores[place] != table[place - 1].second)
      return false;
  return true;
}

std::string Address(const std::string& url, const char* route) {
  return (url.ends_with("/") ? url : url + "/") + route;
}

}  // namespace

OnlineReporter::OnlineReporter(std::string url, script::Recorder& recorder)
    : recorder_(recorder), url_(std::move(url)) {
  recorder_.SetLookHook([this] { Look(); });
}

OnlineReporter::~OnlineReporter() {
  recorder_.SetLookHook(nullptr);
  // Set before Advance, so a delayed retry goes out at once and a failed one is not scheduled
  // again.
  ending_ = true;
  const Clock::time_point end = Clock::now() + kWaitAtEnd;
  try {
    // One deadline covers the whole chain: a token that arrives here lets the next pass send the
    // record and wait for that.
    for (HttpPost* waited = Advance(); waited; waited = Advance()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0 || !AwaitHttpAnswer(*waited, left)) {
        LogLine("the online table has not answered yet; the game ends without waiting for it");
        return;
      }
    }
  } catch (const std::exception&) {
    // Out of memory as the game ends: what is still being sent is let go.
  }
}

void OnlineReporter::Look() {
  const uint8_t screen = Game.CurScreen;
  if (BeginsAGame(screen_, screen)) {
    // A game begins: its start token is asked for now. The game before it, if it made no record,
    // has nothing more to send.
    inGame_ = true;
    tableAtStart_ = TableNow();
    // Runs before the new exchange is added, since that one has no record yet and would be ended
    // too.
    for (Exchange& game : games_) game.ended = game.ended || game.record.empty();
    games_.emplace_back().tokenAsked = StartHttpPost(Address(url_, "api/token"), "{}", kTimeoutSeconds);
  }
  screen_ = screen;
  if (inGame_ && !TableIs(tableAtStart_)) {
    // The name is entered and the table saved: the new result is this game's.
    inGame_ = false;
    const Table table = TableNow();
    // Rows merely pushed down still match: from A 500, B 300 to A 500, C 400, B 300, only C 400 is
    // new.
    const auto entered = std::find_if(table.begin(), table.end(), [this](const auto& result) {
      return std::find(tableAtStart_.begin(), tableAtStart_.end(), result) == tableAtStart_.end();
    });
    if (entered != table.end() && !games_.empty()) {
      Exchange& game = games_.back();
      game.name = entered->first;
      game.score = entered->second;
      game.record = recorder_.SoFar(script::DumpGameState());
    }
  }
  Advance();
}

HttpPost* OnlineReporter::Advance() {
  HttpPost* waited = nullptr;
  for (Exchange& game : games_) {
    if (game.ended) continue;
    if (game.tokenAsked) {
      const std::optional<HttpReply> reply = HttpAnswer(*game.tokenAsked);
      if (!reply) {
        // A token still on its way holds up the ending only when a record needs it.
        if (!game.record.empty() && !waited) waited = game.tokenAsked.get();
        continue;
      }
      game.tokenAsked.reset();
      // Text that is not JSON parses to a discarded value instead of throwing, and is_object turns
      // it away.
      const nlohmann::json body = nlohmann::json::parse(reply->body, nullptr, false);
      if (reply->status == 201 && body.is_object() && body.value("token", "").size() == 32) {
        game.token = body["token"];
      } else {
        LogLine("the online table gave no start token (" + (reply->error.empty() ? reply->body : reply->error) +
                "): this game is not sent to it");
        game.ended = true;
        continue;
      }
    }
    if (game.record.empty()) continue;
    if (game.sent) {
      if (const std::optional<HttpReply> reply = HttpAnswer(*game.sent)) {
        game.sent.reset();
        Answered(game, *reply);
      }
    } else if (ending_ || Clock::now() >= game.nextTry) {
      const nlohmann::json submission{
          {"token", game.token}, {"name", game.name}, {"score", game.score}, {"recording", game.record}};
      // A strict dump throws on a name that is not valid UTF-8; replace substitutes the bad bytes.
      game.sent =
          StartHttpPost(Address(url_, "api/submissions"),
                        submission.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), kTimeoutSeconds);
    }
    if (game.sent && !waited) waited = game.sent.get();
  }
  while (!games_.empty() && games_.front().ended) games_.pop_front();
  return waited;
}

// Only status 0 is tried again; an HTTP status, even 500, settles the exchange. With no answers
// the waits are 2 s, then 6 s, and the third failure ends it.
void OnlineReporter::Answered(Exchange& game, const HttpReply& reply) {
  if (reply.status == 0 && game.again < kAgainAfter.size() && !ending_) {
    game.nextTry = Clock::now() + kAgainAfter[game.again++];
    return;
  }
  game.ended = true;
  const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
  if (reply.status == 201 || reply.status == 200) {
    LogLine("the online table has the game: " + game.name + ", " + std::to_string(game.score));
  } else if (reply.status != 0) {
    LogLine("the online table refused the game: " +
            (body.is_object() ? body.value("error", reply.body) : std::to_string(reply.status)));
  } else {
    LogLine("the online table did not answer (" + reply.error + "); the game stays in your own table");
  }
}

}  // namespace zumbra

#pragma once
// Sends the games that make the player's own records table to an online one (zumbra3-server). As
// a game begins it asks the table for a start token; once the name is entered and the local table
// saved, it sends the recording of the session so far with that name and score. Each request goes
// on in the background (platform/http_post.h) and its answer is taken as the game next looks for
// an event: the game never waits for the network, and what the network does never touches the
// local table. What the table answers is said in the game's log.
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http_post.h"
#include "script/recorder.h"

namespace zumbra {

class OnlineReporter {
 public:
  // Looks at the game each time it looks for an event (the recorder's look hook).
  OnlineReporter(std::string url, script::Recorder& recorder);
  // Waits a few seconds at most for what is still being sent.
  ~OnlineReporter();
  OnlineReporter(const OnlineReporter&) = delete;
  OnlineReporter& operator=(const OnlineReporter&) = delete;

 private:
  using Clock = std::chrono::steady_clock;
  using Table = std::vector<std::pair<std::string, int32_t>>;
  // One game's exchange with the table: its start token, then its record, if it makes one.
  struct Exchange {
    std::shared_ptr<HttpPost> tokenAsked;
    std::string token;
    std::string record;  // the submission, once the game has made the player's table
    std::string name;
    int32_t score = 0;
    std::shared_ptr<HttpPost> sent;
    size_t again = 0;  // how many times it has been sent again
    Clock::time_point nextTry;
    bool ended = false;  // nothing more to send or wait for
  };
  void Look();
  // Takes the answers that have come and sends what may go now; the request a record still waits
  // for, if any.
  HttpPost* Advance();
  void Answered(Exchange& game, const HttpReply& reply);

  script::Recorder& recorder_;
  const std::string url_;
  uint8_t screen_ = 0;
  bool inGame_ = false;  // a game has begun whose record, if it makes one, is not sent yet
  bool ending_ = false;  // the game is ending: a send without an answer goes no more
  Table tableAtStart_;
  std::deque<Exchange> games_;  // the current game's last
};

}  // namespace zumbra

#pragma once
// Sends the games that make the player's own records table to an online one (zumbra3-server). As
// a game begins it asks the table for a start token; once the name is entered and the local table
// saved, it sends the recording of the session so far with that name and score. All of it goes in
// a thread of its own: the game never waits for the network, and what the network does never
// touches the local table. What the table answers is said in the game's log.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "online_client/online_link.h"
#include "script/recorder.h"

namespace zumbra {

class OnlineReporter : public OnlineLink {
 public:
  // Looks at the game each time it looks for an event (the recorder's look hook).
  OnlineReporter(std::string url, script::Recorder& recorder);
  // Waits a few seconds at most for what is still being sent.
  ~OnlineReporter() override;
  OnlineReporter(const OnlineReporter&) = delete;
  OnlineReporter& operator=(const OnlineReporter&) = delete;

 private:
  using Table = std::vector<std::pair<std::string, int32_t>>;
  struct Link;  // what the sending thread shares, which outlives this when the thread does
  void Look();

  script::Recorder& recorder_;
  std::shared_ptr<Link> link_;
  uint8_t screen_ = 0;
  bool inGame_ = false;  // a game has begun whose record, if it makes one, is not sent yet
  Table tableAtStart_;
};

}  // namespace zumbra

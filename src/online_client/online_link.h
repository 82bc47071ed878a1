#pragma once
// The game's link to an online records table, made for one session: it follows the game through
// the session's recorder and sends what it must (online_reporter.h). Nothing where this build has
// no such link (it says so in the log).
#include <memory>
#include <string>

#include "script/recorder.h"

namespace zumbra {

class OnlineLink {
 public:
  virtual ~OnlineLink() = default;
};

std::unique_ptr<OnlineLink> LinkToOnlineTable(const std::string& url, script::Recorder& recorder);

}  // namespace zumbra

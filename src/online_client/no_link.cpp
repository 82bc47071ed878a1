/*
 * The recorder goes unused, and the caller gets a null link after one log line.
 */
#include "online_client/online_link.h"
#include "platform/log.h"

namespace zumbra {

std::unique_ptr<OnlineLink> LinkToOnlineTable(const std::string& url, script::Recorder&) {
  LogLine("this build of the game cannot send its records to an online table (" + url + "); playing on");
  return nullptr;
}

}  // namespace zumbra

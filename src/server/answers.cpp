/*
 * Turns statuses, reasons and table entries into the JSON answers that the API handlers and the
 * check queue share.
 */
#include "server/answers.h"

namespace zumbra::server {

CheckAnswer JsonAnswer(int status, const nlohmann::json& body) {
  // With its default error handler dump would throw on invalid UTF-8. The time spent checking
  // starts at 0.
  return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 0};
}

CheckAnswer ErrorAnswer(int status, const std::string& reason) { return JsonAnswer(status, {{"error", reason}}); }

nlohmann::json EntryJson(const Entry& entry) {
  return {{"id", entry.id},
          {"name", entry.name},
          {"score", entry.score},
          {"playedMs", entry.playedMs},
          {"enteredAt", entry.enteredAt}};
}

}  // namespace zumbra::server

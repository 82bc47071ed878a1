#pragma once
// The online table's HTTP API, and the browser build's site beside it on the same port:
//   POST /api/token          a start token for a game about to begin
//   POST /api/submissions    {"token","name","score","recording"}: checked, then entered or refused
//   GET  /api/top            the best 100, JSON
//   GET  /api/entries/ID     one entry with its recording
//   GET  /api/health         whether the server and its storage answer
//   GET  /records            the best 100 as a page in Russian
// and the site's files for any other GET. Nothing else is readable or writable.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "server/check_process.h"
#include "server/store.h"

namespace httplib {
class Server;
}

namespace zumbra::server {

struct ApiSettings {
  Checker checker;
  std::filesystem::path site;  // the browser build's files, or empty
  double submissionsPerMinute = 6, submissionBurst = 6;
  double tokensPerMinute = 30, tokenBurst = 30;
  double checkSecondsPerMinute = 120;  // the checking time one address may take
  int maxPendingChecks = 16;           // waiting and running: past it, "try again"
  int maxRunningChecks = 2;            // this server's checkers (0: it leaves the checks to others)
  bool trustForwardedFor = false;      // behind a proxy that sets X-Forwarded-For
};

// The server's routes on `http`; `store` and the settings outlive it.
void Serve(httplib::Server& http, Store& store, const ApiSettings& settings);

}  // namespace zumbra::server

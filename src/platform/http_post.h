#pragma once
// HTTP POSTs of a JSON body, each going on in the background while the program goes on: what the
// game's link to an online records table sends. Each system posts its own way: libcurl (curl/) or
// WinHTTP (windows/), each POST in a thread of its own (desktop/); the page's fetch (web/). Only
// http and https addresses are followed, and no redirection.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace zumbra {

struct HttpReply {
  long status = 0;  // the HTTP status; 0 when no answer came
  std::string body;
  std::string error;  // why no answer came
};

struct HttpPost;  // one POST under way, each system's own

// Starts the POST, which gives up after `timeoutSeconds` without an answer.
std::shared_ptr<HttpPost> StartHttpPost(const std::string& url, const std::string& json, int timeoutSeconds);

// Its answer, once it has come; never waits.
std::optional<HttpReply> HttpAnswer(HttpPost& post);

// Waits at most `most` for its answer; whether it has come. A page cannot wait: it says whether
// the answer is there (its POST goes on after the game, for as long as the page is open).
bool AwaitHttpAnswer(HttpPost& post, std::chrono::milliseconds most);

}  // namespace zumbra

#include "platform/http_post.h"

#include <emscripten.h>

namespace zumbra {
namespace {

// The page's POSTs by number, and their answers until the game takes them. (The bodies are
// JavaScript, which clang-format would mangle.)
// clang-format off
EM_JS(int, StartFetch, (const char* url, const char* json, int timeoutMs), {
  const posts = Module.zumbraPosts || (Module.zumbraPosts = {next: 1, answers: new Map()});
  const number = posts.next++;
  const address = UTF8ToString(url);
  const stop = new AbortController();
  const timer = setTimeout(() => stop.abort(), timeoutMs);
  const answer = (status, body, error) => {
    clearTimeout(timer);
    posts.answers.set(number, {status: status, body: body, error: error});
  };
  if (!address.startsWith("http://") && !address.startsWith("https://")) {
    answer(0, "", "not an http or https address");
    return number;
  }
  fetch(address, {method: "POST", headers: {"Content-Type": "application/json"}, body: UTF8ToString(json),
                  redirect: "error", signal: stop.signal})
    .then((response) => response.text().then((body) => answer(response.status, body, "")))
    .catch((error) => answer(0, "", stop.signal.aborted ? "no answer in time" : String(error.message || error)));
  return number;
});

// The answer"s status, or -1 while it has not come.
EM_JS(int, FetchStatus, (int number), {
  const answer = Module.zumbraPosts.answers.get(number);
  return answer ? answer.status : -1;
});

// The length in UTF-8 of its body (part 0) or of why no answer came (part 1); CopyFetched copies
// it, and ForgetFetch lets it go.
EM_JS(int, FetchedLength, (int number, int part), {
  const answer = Module.zumbraPosts.answers.get(number);
  return lengthBytesUTF8(part ? answer.error : answer.body);
});
EM_JS(void, CopyFetched, (int number, int part, char* into, int size), {
  const answer = Module.zumbraPosts.answers.get(number);
  stringToUTF8(part ? answer.error : answer.body, into, size);
});
EM_JS(void, ForgetFetch, (int number), {
  Module.zumbraPosts.answers.delete(number);
});
// clang-format on

std::string Fetched(int number, int part) {
  std::string text(static_cast<size_t>(FetchedLength(number, part)), '\0');
  CopyFetched(number, part, text.data(), static_cast<int>(text.size()) + 1);
  return text;
}

}  // namespace

struct HttpPost {
  int number = 0;
  std::optional<HttpReply> reply;
};

std::shared_ptr<HttpPost> StartHttpPost(const std::string& url, const std::string& json, int timeoutSeconds) {
  auto post = std::make_shared<HttpPost>();
  post->number = StartFetch(url.c_str(), json.c_str(), timeoutSeconds * 1000);
  return post;
}

std::optional<HttpReply> HttpAnswer(HttpPost& post) {
  if (post.reply) return post.reply;
  const int status = FetchStatus(post.number);
  if (status < 0) return std::nullopt;
  post.reply = HttpReply{status, Fetched(post.number, 0), Fetched(post.number, 1)};
  ForgetFetch(post.number);
  return post.reply;
}

bool AwaitHttpAnswer(HttpPost& post, std::chrono::milliseconds) { return HttpAnswer(post).has_value(); }

}  // namespace zumbra

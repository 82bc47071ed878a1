#include "platform/http_post.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/desktop/http_exchange.h"

namespace zumbra {

// The answer, which the POST's thread leaves here; the thread holds its share of it, so that a
// POST nobody waits for any more ends on its own.
struct HttpPost {
  std::mutex mutex;
  std::condition_variable came;
  std::optional<HttpReply> reply;
};

std::shared_ptr<HttpPost> StartHttpPost(const std::string& url, const std::string& json, int timeoutSeconds) {
  auto post = std::make_shared<HttpPost>();
  std::thread([post, url, json, timeoutSeconds] {
    HttpReply reply = HttpExchange(url, json, timeoutSeconds);
    std::lock_guard lock(post->mutex);
    post->reply = std::move(reply);
    post->came.notify_all();
  }).detach();
  return post;
}

std::optional<HttpReply> HttpAnswer(HttpPost& post) {
  std::lock_guard lock(post.mutex);
  return post.reply;
}

bool AwaitHttpAnswer(HttpPost& post, std::chrono::milliseconds most) {
  std::unique_lock lock(post.mutex);
  return post.came.wait_for(lock, most, [&post] { return post.reply.has_value(); });
}

}  // namespace zumbra

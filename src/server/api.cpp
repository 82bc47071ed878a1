/*
 * Turns HTTP requests into calls on the store and the check queue, and their results into answers.
 * Serve registers the routes, whose handlers share one Server holding the rate limits and the
 * checker threads. A game takes two requests: a token is issued and stored first, then the
 * submission brings it back with the recording, passes the cheap tests and waits in its handler
 * for the queue's answer. Refusals from the handlers, the HTTP layer and exceptions go out through
 * Refuse, so they have one form.
 */
#include "server/api.h"

#include <httplib.h>
#include <sys/random.h>

#include <nlohmann/json.hpp>

#include "online/entry_name.h"
#include "server/answers.h"
#include "server/check_queue.h"
#include "server/rate_limit.h"
#include "server/records_page.h"

namespace zumbra::server {
namespace {

using nlohmann::json;

constexpr int kTopCount = 100;
constexpr size_t kMaxBodyBytes = online::kMaxRecordingBytes + 4096;  // the recording and its claim

// Gives 32 hex digits from 16 random bytes, high half of each byte first: 0xAF becomes "af". A
// short or failed read throws, which the exception handler in Serve turns into a 500.
std::string NewToken() {
  unsigned char bytes[16];
  if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
    throw std::runtime_error("no random bytes for a token");
  static const char* digits = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) token += digits[b >> 4], token += digits[b & 15];
  return token;
}

void Send(httplib::Response& res, const CheckAnswer& answer) {
  res.status = answer.status;
  res.set_content(answer.body, "application/json; charset=utf-8");
}

void Reply(httplib::Response& res, int status, const json& body) { Send(res, JsonAnswer(status, body)); }

void Refuse(httplib::Response& res, int status, const std::string& reason) { Send(res, ErrorAnswer(status, reason)); }

// One instance serves all requests. The members are built in the order they stand, so store and
// settings must come before the limits and the queue that are built from them.
struct Server {
  Server(Store& s, const ApiSettings& a) : store(s), settings(a) {}
  Store& store;
  const ApiSettings& settings;
  RateLimit submissions{settings.submissionsPerMinute, settings.submissionBurst};
  RateLimit tokens{settings.tokensPerMinute, settings.tokenBurst};
  // Counted in seconds of checking, with one minute's allowance as the burst.
  RateLimit checkTime{settings.checkSecondsPerMinute, settings.checkSecondsPerMinute};
  CheckQueue checks{store, settings.checker, settings.maxRunningChecks};

  // The key under which the rate limits count a client. Of a forwarded list the last item is
  // taken, the one the nearest proxy added; the items before it may be whatever the client sent.
  std::string Address(const httplib::Request& req) const {
    if (settings.trustForwardedFor && req.has_header("X-Forwarded-For")) {
      const std::string forwarded = req.get_header_value("X-Forwarded-For");
      return forwarded.substr(forwarded.rfind(',') == std::string::npos ? 0 : forwarded.rfind(',') + 1);
    }
    return req.remote_addr;
  }

  void IssueToken(const httplib::Request& req, httplib::Response& res) {
    if (!tokens.Take(Address(req))) return Refuse(res, 429, "too many games begun from this address: wait a minute");
    const std::string token = NewToken();
    // Stored before it is sent, so that the client's submission can find it, and with the time
    // against which the length of the game is measured later.
    store.IssueToken(token, NowMs());
    Reply(res, 201, {{"token", token}});
  }

  // The tests run from cheap to costly, and the replay comes last. The handler's thread is held
  // until the check is answered or the queue gives up waiting.
  void Submit(const httplib::Request& req, httplib::Response& res) {
    const std::string address = Address(req);
    // Take counts this submission even if its body is refused below.
    if (!submissions.Take(address)) return Refuse(res, 429, "too many submissions from this address: wait a minute");
    if (!checkTime.HasLeft(address)) return Refuse(res, 429, "this address has used its checking time: wait a minute");
    // Without exceptions, unreadable JSON gives a discarded value, which is not an object and so
    // gets the 400 below.
    const json body = json::parse(req.body, nullptr, false);
    // The conversions further down throw on a missing or differently typed field, so the types are
    // settled here first. A score written as 12.0 is not an integer and is refused.
    if (!body.is_object() || !body.contains("token") || !body["token"].is_string() || !body.contains("name") ||
        !body["name"].is_string() || !body.contains("score") || !body["score"].is_number_integer() ||
        !body.contains("recording") || !body["recording"].is_string())
      return Refuse(res, 400, "a submission is a JSON object with a token, a name, a score and a recording");
    const std::string token = body["token"];
    online::Claim claim{body["name"], 0};
    // Read as 64 bits so that the range can be tested before narrowing: 3000000000 is refused
    // here, where a direct cast would make it -1294967296.
    const int64_t score = body["score"];
    if (score < INT32_MIN || score > INT32_MAX) return Refuse(res, 422, "the score claimed is not the game's");
    claim.score = static_cast<int32_t>(score);
    if (const auto why = online::WhyNotAName(claim.name)) return Refuse(res, 422, *why);
    const std::string recording = body["recording"];
    if (recording.size() > online::kMaxRecordingBytes) return Refuse(res, 413, "the recording is larger than 4 MB");
    // The token is only looked at here, which spares a replay that could not be entered. It is
    // used up when the queue enters the game in the store, so a 409 can still come from there.
    const std::optional<Token> issued = store.FindToken(token);
    if (!issued) return Refuse(res, 403, "the token is not one this server gave");
    if (issued->used) return Refuse(res, 409, "the token has been used already");

    if (store.ChecksWaiting() >= settings.maxPendingChecks)
      return Refuse(res, 503, "too many games are waiting to be checked: send it again later");
    // The id is 0 because the store gives the check its own when it is queued.
    const std::optional<CheckAnswer> answer = checks.Check({0, token, claim.name, claim.score, recording});
    // Empty when the queue is stopping or its wait has run out: twice the wall limit plus a
    // minute, so 3 minutes for a limit of 60 s.
    if (!answer) return Refuse(res, 503, "the check has not ended in time: send the game again later");
    // Charged afterwards, since the cost is known only now; a game the checker refused costs its
    // time too. 2500 ms count as 2.5 s.
    checkTime.Spend(address, static_cast<double>(answer->checkMs) / 1000.0);
    Send(res, *answer);
  }

  void Top(httplib::Response& res) {
    json entries = json::array();
    // Places follow the store's order and are not shared: two equal scores still get consecutive
    // numbers.
    int place = 0;
    for (const Entry& e : store.Top(kTopCount)) {
      json row = EntryJson(e);
      row["place"] = ++place;
      entries.push_back(row);
    }
    Reply(res, 200, {{"entries", entries}});
  }

  void OneEntry(const httplib::Request& req, httplib::Response& res) {
    // The route admits 1 to 18 digits, so stoll can neither fail on the text nor overflow 64 bits.
    const std::optional<Entry> entry = store.Find(std::stoll(req.matches[1]));
    if (!entry) return Refuse(res, 404, "no such entry");
    json body = EntryJson(*entry);
    body["recording"] = entry->recording;
    Reply(res, 200, body);
  }
};

}  // namespace

void Serve(httplib::Server& http, Store& store, const ApiSettings& settings) {
  // The handlers hold the shared pointer, so the Server and its checker threads last as long as
  // the routes do.
  auto server = std::make_shared<Server>(store, settings);
  http.set_payload_max_length(kMaxBodyBytes);
  http.Post("/api/token",
            [server](const httplib::Request& req, httplib::Response& res) { server->IssueToken(req, res); });
  http.Post("/api/submissions",
            [server](const httplib::Request& req, httplib::Response& res) { server->Submit(req, res); });
  http.Get("/api/top", [server](const httplib::Request&, httplib::Response& res) { server->Top(res); });
  http.Get(R"(/api/entries/(\d{1,18}))",
           [server](const httplib::Request& req, httplib::Response& res) { server->OneEntry(req, res); });
  http.Get("/api/health", [server](const httplib::Request&, httplib::Response& res) {
    // These values are read from the store before anything is sent, so "ok" goes out only if the
    // reads succeeded.
    Reply(res, 200,
          {{"ok", true},
           {"entries", server->store.Count()},
           {"schema", server->store.SchemaVersion()},
           {"pendingChecks", server->store.ChecksWaiting()}});
  });
  http.Get("/records", [server](const httplib::Request&, httplib::Response& res) {
    res.set_content(RecordsPage(server->store.Top(kTopCount)), "text/html; charset=utf-8");
  });
  if (!settings.site.empty()) http.set_mount_point("/", settings.site.string());
  // What the HTTP layer refuses by itself says why too.
  http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // A body already there is a handler's own reason, such as "no such entry", and must not be
    // replaced by the general text.
    if (!res.body.empty()) return;
    const std::string why = res.status == 413   ? "a submission is at most a recording of 4 MB with its claim"
                            : res.status == 404 ? "nothing is here"
                            : res.status == 405 ? "this is not asked of that address"
                                                : "the request is malformed";
    Refuse(res, res.status, why);
  });
  // The exception's text is kept from the client, as it may tell of the server's inside.
  http.set_exception_handler([](const httplib::Request&, httplib::Response& res, const std::exception_ptr&) {
    Refuse(res, 500, "the server failed to answer");
  });
}

}  // namespace zumbra::server

#pragma once
// One HTTP POST of a JSON body, waited for at most `timeoutSeconds`: what the game's link to the
// online records table sends (libcurl, curl/: on Linux, the one system with that link so far).
// Only http and https addresses are followed, and no redirection.
#include <string>

namespace zumbra {

struct HttpReply {
  long status = 0;  // the HTTP status; 0 when no answer came
  std::string body;
  std::string error;  // why no answer came
};

HttpReply HttpPostJson(const std::string& url, const std::string& json, int timeoutSeconds);

}  // namespace zumbra

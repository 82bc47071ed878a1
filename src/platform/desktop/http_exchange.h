#pragma once
// One HTTP POST of a JSON body, waited for at most `timeoutSeconds`: what each desktop system does
// its own way (curl/, windows/), and http_post.cpp runs in a thread of its own.
#include <string>

#include "platform/http_post.h"

namespace zumbra {

HttpReply HttpExchange(const std::string& url, const std::string& json, int timeoutSeconds);

}  // namespace zumbra

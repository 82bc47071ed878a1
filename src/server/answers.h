#pragma once
// What the API answers, as the server that answers a request and the checker that decides a
// submission both write it: a JSON body (a letter that is not UTF-8 written as U+FFFD), a refusal
// as {"error": REASON}, an entry as the table shows it.
#include <nlohmann/json.hpp>
#include <string>

#include "server/store.h"

namespace zumbra::server {

CheckAnswer JsonAnswer(int status, const nlohmann::json& body);
CheckAnswer ErrorAnswer(int status, const std::string& reason);
nlohmann::json EntryJson(const Entry& entry);  // without its recording

}  // namespace zumbra::server

#pragma once
// The online table as a page in Russian, in the site's colours: the best entries, each with a link
// to watch its game in the page.
#include <string>
#include <vector>

#include "server/store.h"

namespace zumbra::server {

std::string RecordsPage(const std::vector<Entry>& entries);

// `text` fit to stand in HTML's text and in its quoted attributes.
std::string EscapeHtml(const std::string& text);

}  // namespace zumbra::server

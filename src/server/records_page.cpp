/*
 * Builds the whole records page as one string: a table row per entry, set between two fixed pieces
 * of HTML.
 */
#include "server/records_page.h"

namespace zumbra::server {

// Works one character at a time on the input, so the ampersand of an entity just written is not
// escaped again. Bytes of multi-byte UTF-8 characters match no case and pass through unchanged.
std::string EscapeHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string RecordsPage(const std::vector<Entry>& entries) {
  std::string rows;
  int place = 0;
  // Places are counted from 1 in the order given, so the caller must pass the entries already
  // sorted, and equal scores get different places. Only the name is free text and needs escaping;
  // id and score are numbers.
  for (const Entry& e : entries) {
    const std::string id = std::to_string(e.id);
    rows += "<tr><td>" + std::to_string(++place) + "</td><td>" + EscapeHtml(e.name) + "</td><td>" +
            std::to_string(e.score) + "</td><td><a href=\"/?watch=" + id + "\">смотреть</a></td></tr>\n";
  }
  // The message spans all four columns of the header row.
  if (rows.empty()) rows = "<tr><td colspan=\"4\">Пока ни одного рекорда. Будьте первым!</td></tr>\n";
  return R"(<!doctype html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Рекорды — Zumbra 3!</title>
<style>
  body { margin: 0; background: #000; color: #e8e0c0; font: 16px/1.4 "Liberation Sans", Arial, sans-serif; }
  main { max-width: 36em; margin: 0 auto; padding: 24px; }
  h1 { color: #ffd84a; font-size: 32px; margin: 0 0 16px; }
  table { width: 100%; border-collapse: collapse; }
  th, td { text-align: left; padding: 4px 8px; border-bottom: 1px solid #333; }
  th { color: #ffd84a; }
  td:nth-child(3) { text-align: right; }
  a { color: #ffd84a; }
</style>
</head>
<body>
<main>
<h1>Рекорды Zumbra 3!</h1>
<p>Каждая игра в таблице проверена сервером: он сыграл её запись заново и получил те же очки.</p>
<table>
<tr><th>Место</th><th>Имя</th><th>Очки</th><th></th></tr>
)" + rows +
         R"(</table>
<p><a href="/">Играть</a></p>
</main>
</body>
</html>
)";
}

}  // namespace zumbra::server

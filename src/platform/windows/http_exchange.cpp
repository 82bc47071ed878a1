/*
 * Posts JSON to a web address through WinHTTP and blocks the caller until the answer is read to
 * its end or a step fails. Session, connection and request are opened in that order, each only if
 * the one before it succeeded, and close themselves in reverse. A failure comes back as words in
 * the reply's error, with its status left unset.
 */
#include <windows.h>
#include <winhttp.h>

#include <memory>
#include <vector>

#include "platform/desktop/http_exchange.h"
#include "platform/windows/handles.h"

namespace zumbra {
namespace {

struct CloseInternet {
  void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using Internet = std::unique_ptr<void, CloseInternet>;

// Why WinHTTP gave up, in words for the game's log (the system has none for its own errors).
std::string WhyNoAnswer() {
  // Reads the thread's last error, so it must run before any other system call can replace it.
  switch (GetLastError()) {
    case ERROR_WINHTTP_TIMEOUT: return "no answer in time";
    case ERROR_WINHTTP_CANNOT_CONNECT: return "could not connect";
    case ERROR_WINHTTP_NAME_NOT_RESOLVED: return "no such host";
    default: return SystemReason();
  }
}

}  // namespace

HttpReply HttpExchange(const std::string& url, const std::string& json, int timeoutSeconds) {
  HttpReply reply;
  const std::wstring address = Wide(url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(address.c_str(), 0, 0, &parts) ||
      (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)) {
    reply.error = "not an http or https address";
    return reply;
  }
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  const std::wstring path = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                            std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  const Internet session(
      WinHttpOpen(L"zumbra3", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  const int ms = timeoutSeconds * 1000;
  // The limit applies to resolving, connecting, sending and receiving separately, not to their
  // sum.
  const Internet connection(session && WinHttpSetTimeouts(session.get(), ms, ms, ms, ms)
                                ? WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0)
                                : nullptr);
  const Internet request(connection
                             ? WinHttpOpenRequest(connection.get(), L"POST", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                                  WINHTTP_DEFAULT_ACCEPT_TYPES,
                                                  parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0)
                             : nullptr);
  // A redirect is not followed; its own status, such as 302, becomes the reply's.
  DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
  DWORD status = 0, size = sizeof status;
  if (!request || !WinHttpSetOption(request.get(), WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof never) ||
      !WinHttpSendRequest(request.get(), L"Content-Type: application/json", static_cast<DWORD>(-1),
                          const_cast<char*>(json.data()), static_cast<DWORD>(json.size()),
                          static_cast<DWORD>(json.size()), 0) ||
      !WinHttpReceiveResponse(request.get(), nullptr) ||
      !WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                           WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX)) {
    reply.error = WhyNoAnswer();
    return reply;
  }
  std::vector<char> chunk(16384);
  // The append runs after each successful read; a read of 0 bytes ends the body.
  for (DWORD read = 0;; reply.body.append(chunk.data(), read)) {
    if (!WinHttpReadData(request.get(), chunk.data(), static_cast<DWORD>(chunk.size()), &read)) {
      reply.error = WhyNoAnswer();
      return reply;
    }
    if (read == 0) break;
  }
  // Set last, so a body cut short never carries a status.
  reply.status = static_cast<long>(status);
  return reply;
}

}  // namespace zumbra

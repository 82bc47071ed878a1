/*
 * Builds the reporter, which hooks itself to the recorder; the recorder must outlive the link.
 */
#include "online_client/online_link.h"

#include "online_client/online_reporter.h"

namespace zumbra {

std::unique_ptr<OnlineLink> LinkToOnlineTable(const std::string& url, script::Recorder& recorder) {
  return std::make_unique<OnlineReporter>(url, recorder);
}

}  // namespace zumbra

/*
 * Builds the names of a save's temporary files and reads the writing process back out of such a
 * name, so both functions depend on one layout.
 */
#include "records/temporary_names.h"

#include <charconv>
#include <cstdio>
#include <random>
#include <string_view>
#include <system_error>

namespace zumbra {
namespace {

constexpr std::string_view TemporarySuffix = ".tmp";

}  // namespace

std::string TemporaryName(const std::string& target, int64_t process) {
  std::random_device device;
  const uint64_t random = (uint64_t{device()} << 32) | device();
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(random));
  return target + "." + std::to_string(process) + "-" + hex + std::string(TemporarySuffix);
}

int64_t TemporaryWriter(const std::string& name, const std::string& target) {
  const std::string prefix = target + ".";
  // With target "zu3.zu3", the name "zu3.zu3.412-00ab.tmp" gives 412, as the number is read up to
  // the dash. The required suffix keeps *stop inside the name.
  if (!name.starts_with(prefix) || !name.ends_with(TemporarySuffix)) return 0;
  const char* first = name.data() + prefix.size();
  int64_t writer = 0;
  const auto [stop, error] = std::from_chars(first, name.data() + name.size(), writer);
  if (error != std::errc{} || stop == first || *stop != '-' || writer <= 0) return 0;
  return writer;
}

}  // namespace zumbra

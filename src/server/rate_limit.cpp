/*
 * Refills buckets lazily: no timer runs, and a bucket's level is brought up to the present
 * whenever its address is asked about.
 */
#include "server/rate_limit.h"

#include <algorithm>

namespace zumbra::server {

// At 60 a minute and a burst of 10, a level of 4 becomes 7 after 3 seconds and stops at 10 after
// 6. A new address starts full. The reference is good only while the mutex is held.
RateLimit::Bucket& RateLimit::Refilled(const std::string& address) {
  const auto now = std::chrono::steady_clock::now();
  const auto filled = [&](const Bucket& b) {
    return b.level + std::chrono::duration<double>(now - b.at).count() * perSecond_;
  };
  // The buckets of addresses gone quiet are full again: forgetting them changes nothing.
  if (buckets_.size() > 100000)
    std::erase_if(buckets_, [&](const auto& kept) { return filled(kept.second) >= burst_; });
  Bucket& bucket = buckets_.try_emplace(address, Bucket{burst_, now}).first->second;
  bucket.level = std::min(burst_, filled(bucket));
  bucket.at = now;
  return bucket;
}

bool RateLimit::Take(const std::string& address, double cost) {
  std::lock_guard lock(mutex_);
  Bucket& bucket = Refilled(address);
  if (bucket.level < cost) return false;
  bucket.level -= cost;
  return true;
}

bool RateLimit::HasLeft(const std::string& address) {
  std::lock_guard lock(mutex_);
  return Refilled(address).level > 0;
}

void RateLimit::Spend(const std::string& address, double cost) {
  std::lock_guard lock(mutex_);
  Refilled(address).level -= cost;
}

}  // namespace zumbra::server

#pragma once
// What one address may ask of the server: a bucket per address that fills at a steady rate up to
// its size, each request taking its cost from it. A flood empties only the flooder's bucket.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zumbra::server {

class RateLimit {
 public:
  // `perMinute` a minute, `burst` at once at most.
  RateLimit(double perMinute, double burst) : perSecond_(perMinute / 60.0), burst_(burst) {}

  // Takes `cost` from the address's bucket; false, taking nothing, when it holds less.
  bool Take(const std::string& address, double cost = 1.0);
  // For a cost known only afterwards: whether the bucket holds anything, and taking the cost then,
  // which may leave the bucket owing.
  bool HasLeft(const std::string& address);
  void Spend(const std::string& address, double cost);

 private:
  struct Bucket {
    double level;
    std::chrono::steady_clock::time_point at;
  };
  Bucket& Refilled(const std::string& address);  // with the mutex held
  std::mutex mutex_;
  double perSecond_, burst_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace zumbra::server

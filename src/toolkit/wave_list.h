#pragma once
// The sound device and the list of sound effects, each a complete WAVE file kept under a key. A
// sound plays on as many voices as it needs, so quick shots overlap instead of cutting each other
// off. Without a sound device nothing is heard and nothing is reported.
#include <cstdint>
#include <deque>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace zumbra {

struct EWaveCollectionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TDXSound {
 public:
  explicit TDXSound(Backend& backend) : backend_(backend) {}
  bool AutoInitialize = true;
  Backend& GetBackend() { return backend_; }

 private:
  Backend& backend_;
};

struct TWaveCollectionItem {
  std::string Name;
  bool Looped = false;
  int MaxPlayingCount = 0;  // 0: no limit on voices
  std::vector<uint8_t> Wave;
  int Plays = 0;   // how often the game has asked for it
  int sound = -1;  // the backend's handle, -1 without a device
};

class TDXWaveList {
 public:
  explicit TDXWaveList(TDXSound& sound) : sound_(sound) {}

  // Registers a sound with the device (once; a list item lives as long as the list).
  TWaveCollectionItem& Add(std::string name, std::span<const uint8_t> wave);
  // Raises EWaveCollectionError "Wave '<key>' not found" for a key the list does not hold.
  TWaveCollectionItem& FindSound(std::string_view key);
  // Starts the sound from its beginning on a free voice and returns at once (wait is always false
  // in the game).
  void PlaySound(TWaveCollectionItem& item, bool wait);

 private:
  TDXSound& sound_;
  std::deque<TWaveCollectionItem> items_;
};

}  // namespace zumbra

/*
 * Keeps the sound effects under their names, loads each into the backend when added, and plays it
 * by the handle that returned.
 */
#include "toolkit/wave_list.h"

namespace zumbra {

TWaveCollectionItem& TDXWaveList::Add(std::string name, std::span<const uint8_t> wave) {
  // Growing a deque at its end leaves references to earlier items valid, so callers can keep
  // theirs.
  TWaveCollectionItem& item = items_.emplace_back();
  item.Name = std::move(name);
  item.Wave.assign(wave.begin(), wave.end());
  item.sound = sound_.GetBackend().LoadSound(item.Wave);
  return item;
}

TWaveCollectionItem& TDXWaveList::FindSound(std::string_view key) {
  for (TWaveCollectionItem& item : items_)
    if (item.Name == key) return item;
  throw EWaveCollectionError("Wave '" + std::string(key) + "' not found");
}

void TDXWaveList::PlaySound(TWaveCollectionItem& item, bool) {
  ++item.Plays;
  sound_.GetBackend().PlaySound(item.sound);
}

}  // namespace zumbra

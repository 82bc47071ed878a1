/*
 * Answers the program's window, sound and music calls by updating plain records that a test can
 * read back. Window handles are keys into a map and sound handles are indexes into a vector, while
 * music is a single state that the open, play, stop and close calls move along. Nothing here
 * locks, so calls must not overlap across threads.
 */
#include "platform/headless/headless_backend.h"

#include <stdexcept>
#include <system_error>

#include "platform/file_path.h"
#include "platform/page_files.h"

namespace zumbra {

// The pointer stays good while other windows open and close, until this one is erased.
const HeadlessBackend::Window* HeadlessBackend::FindWindow(NativeWindow window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

NativeWindow HeadlessBackend::OpenWindow(const WindowConfig& config) {
  // Thrown before a number is taken, so a refused open leaves no record behind.
  if (config.fullScreen && refuseFullScreen_) throw std::runtime_error("full screen refused");
  NativeWindow id = nextWindow_++;
  windows_[id].config = config;
  return id;
}

void HeadlessBackend::ConfigureWindow(NativeWindow window, const WindowConfig& config) {
  if (config.fullScreen && refuseFullScreen_) throw std::runtime_error("full screen refused");
  windows_[window].config = config;
}

void HeadlessBackend::CloseWindow(NativeWindow window) { windows_.erase(window); }

void HeadlessBackend::Present(NativeWindow window, const Surface16& frame) {
  Window& w = windows_[window];
  w.frame = frame;
  ++w.presents;
}

int HeadlessBackend::LoadSound(std::span<const uint8_t> wave) {
  // PlaySound ignores this -1, so callers need no check of their own.
  if (!soundDevice_) return -1;
  sounds_.push_back({{wave.begin(), wave.end()}, 0});
  return static_cast<int>(sounds_.size()) - 1;
}

void HeadlessBackend::PlaySound(int sound) {
  if (sound >= 0 && sound < static_cast<int>(sounds_.size())) ++sounds_[sound].plays;
}

void HeadlessBackend::OpenMusic(const std::filesystem::path& file) {
  std::error_code ec;
  // A file the page is still making is as good as there (platform/page_files.h): a replay in the
  // page loads before the page has composed its tune.
  if (!std::filesystem::is_regular_file(file, ec) && !FileStillComing(file))
    throw std::runtime_error("The specified file was not found.");
  // Reached only once the file is accepted: a failed open leaves the earlier tune and its state
  // untouched.
  musicFile_ = Utf8Path(file);
  music_ = MusicState::Open;
}

void HeadlessBackend::PlayMusic() {
  if (music_ == MusicState::None) return;
  // Counts starts, not calls: play, play, stop, play adds 2.
  if (music_ != MusicState::Playing) ++musicPlays_;
  music_ = MusicState::Playing;
}

void HeadlessBackend::StopMusic() {
  if (music_ == MusicState::Playing) music_ = MusicState::Stopped;
}

void HeadlessBackend::EndMusic() {
  // Queues no MusicEnd event; that has to come from the event source.
  if (music_ == MusicState::Playing) music_ = MusicState::Stopped;
}

void HeadlessBackend::CloseMusic() {
  music_ = MusicState::None;
  musicFile_.clear();
}

bool HeadlessBackend::StartHaptic(const HapticEffect&) {
  ++hapticStarts_;
  return hapticDevice_;
}

}  // namespace zumbra

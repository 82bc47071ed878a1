/*
 * Opens, plays and stops one music file through the application's backend, with open_ deciding
 * which calls are allowed and whether the end of music is passed on.
 */
#include "toolkit/media_player.h"

#include "platform/file_path.h"
#include "toolkit/application.h"

namespace zumbra {

TMediaPlayer::TMediaPlayer(Application& app)
    : app_(app), musicEnd_(app.OnMusicEnd.Subscribe([this] {
        if (open_ && OnNotify) OnNotify();
      })) {}

void TMediaPlayer::Open() {
  if (open_) {
    app_.GetBackend().CloseMusic();
    open_ = false;
  }
  // open_ is false by now, so a failed open leaves the player closed.
  try {
    app_.GetBackend().OpenMusic(MapGamePath(FileName));
  } catch (const std::exception& e) {
    throw EMCIDeviceError(e.what());
  }
  open_ = true;
}

void TMediaPlayer::Play() {
  if (!open_) throw EMCIDeviceError("No MCI device open");
  app_.GetBackend().PlayMusic();
}

void TMediaPlayer::Stop() {
  if (!open_) throw EMCIDeviceError("No MCI device open");
  app_.GetBackend().StopMusic();
}

}  // namespace zumbra

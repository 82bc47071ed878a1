#pragma once
// The background music: opened at loading, played from the new-game click, kept going from one
// play to the next while the game is on, and stopped by the first tick outside play.
#include "toolkit/media_player.h"

namespace zumbra {

// A music file that exists but could not be opened leaves MusicOn at 1 with no player behind it;
// the player is then left alone rather than asked, every frame, to play or stop.
void PlayGameMusic(TMediaPlayer& player);
void StopGameMusic(TMediaPlayer& player);
// A play has ended: while the game is on, the music goes on (from the start, once it had reached
// its end).
void MusicPlayEnded(TMediaPlayer& player);

}  // namespace zumbra

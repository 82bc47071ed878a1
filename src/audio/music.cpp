// The background music: opened at loading, played from the new-game click, kept going from one
// play to the next while the game is on, and stopped by the first tick outside play.
#include "loop/game_state.h"
#include "shell/main_form.h"

namespace zumbra {

// A music file that exists but could not be opened leaves MusicOn at 1 with no player behind it;
// the player is then left alone rather than asked, every frame, to stop.
void TMainForm::PlayMusic() {
  if (Game.MusicOn == 1 && MediaPlayer1.IsOpen()) MediaPlayer1.Play();
}

void TMainForm::StopMusic() {
  if (Game.MusicOn == 1 && MediaPlayer1.IsOpen()) MediaPlayer1.Stop();
}

void TMainForm::MediaPlayer1Notify() {
  // Whatever ended the play: while the game is on, the music goes on (from the start, once it
  // had reached its end).
  if (Game.NextScreen == ScreenPlay || Game.NextScreen == ScreenQuitAsk) PlayMusic();
}

}  // namespace zumbra

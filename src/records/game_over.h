#pragma once
// The game-over screen: once the tenth target has got away, a result that beats the tenth score
// of the table (in a game without cheats) is entered by name; otherwise the picture waits for a
// click. Both ways lead back to the menu at 640 x 480.
namespace zumbra {

class TMainForm;

// Every tick while the game-over screen is current.
void GameOverStep(TMainForm& form);
// A press of any button on the game-over screen.
void GameOverClick(TMainForm& form);

}  // namespace zumbra

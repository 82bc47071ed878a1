#include "loop/game_state.h"

namespace zumbra {

GameState Game;

}  // namespace zumbra

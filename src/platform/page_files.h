#pragma once
// Files of the data that are still being made when the game starts. On a desktop every file of the
// data is there from the start (desktop/); the page makes the tune while the game loads and puts
// it into the data when it is done (web/).
namespace zumbra {

// Returns once no file of the data is still to come (at once on a desktop). In a page the game
// sleeps meanwhile, and the page goes on.
void AwaitDataStillComing();

}  // namespace zumbra

#pragma once
// The question asked when Escape is pressed in play: give up the game ("yes", back to the menu at
// 640x480) or go on ("no", back to play). The play field stays behind it, still.
#include <cstdint>

#include "menus/menu_context.h"
#include "platform/keys.h"

namespace zumbra {

// 1 over "yes", 2 over "no", 0 elsewhere; the regions are fixed, whatever the buttons' pictures
// and lifts.
int32_t YesNoAt(int x, int y);

// The key-down handler's part: Escape in play asks the question.
void QuitQuestionKey(Word key);

// The parts of the mouse handlers that belong to the question.
void QuitQuestionHover(int x, int y);
void QuitQuestionClick(MenuContext& menus, int x, int y);

// The frame tick's step for the question: its pictures, then the buttons' lifts for the next frame.
void DrawQuitQuestion(TDXImageList& images, Surface16& surface);

}  // namespace zumbra

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/font_cache.h"

namespace zumbra {
namespace {

// Feeds a line of typing to an edit box: plain characters as typed, and a few keys by name.
void Type(TEdit& edit, const std::u32string& text) {
  for (char32_t c : text) {
    char32_t ch = c;
    edit.KeyPress(ch);
  }
}
void Key(TEdit& edit, Word key) { edit.KeyDown(key, 0); }

TEST(EditBox, TypingReplacesTheSelectedTextAndEditsAroundTheCaret) {
  TEdit edit;
  edit.SetText("Вася");
  edit.SelectAll();
  Type(edit, U"Петя");
  EXPECT_EQ(edit.Text(), "Петя");
  Key(edit, VK_HOME);
  Key(edit, VK_DELETE);
  Type(edit, U"М");
  EXPECT_EQ(edit.Text(), "Метя");
  Key(edit, VK_END);
  char32_t back = VK_BACK;
  edit.KeyPress(back);
  Key(edit, VK_LEFT);
  Type(edit, U"!");
  EXPECT_EQ(edit.Text(), "Ме!т");
}

TEST(EditBox, MaxLengthCountsCharactersNotBytes) {
  TEdit edit;
  edit.MaxLength = 10;
  Type(edit, U"Александр Македонский");
  EXPECT_EQ(edit.Text(), "Александр ");
}

TEST(EditBox, ControlCharactersTypeNothing) {
  TEdit edit;
  Type(edit,
       U"ab\r\x1b\t\x7f"
       U"c");
  EXPECT_EQ(edit.Text(), "abc");
}

TEST(EditBox, EnterReachesTheKeyHandlerFirst) {
  TEdit edit;
  int enters = 0;
  edit.OnKeyDown = [&](Word& key, TShiftState) {
    if (key == VK_RETURN) ++enters;
  };
  Key(edit, VK_RETURN);
  EXPECT_EQ(enters, 1);
}

TEST(EditBox, BackspaceOnTheSelectionClearsIt) {
  TEdit edit;
  edit.SetText("hopz");
  edit.SelectAll();
  char32_t back = VK_BACK;
  edit.KeyPress(back);
  EXPECT_EQ(edit.Text(), "");
}

// The caret shows from the moment the box takes the focus, with its whole text selected or with
// no text at all; not only after the first key. Fails if the caret waits for a key.
TEST(EditBox, TheCaretShowsAsSoonAsTheBoxHasTheFocus) {
  FontCache fonts;
  for (const char* text : {"", "Вася"}) {
    TEdit edit;
    edit.Width = 120;
    edit.Height = 22;
    edit.Font.Name = "MS Sans Serif";
    edit.Font.SetHeight(13);
    edit.SetText(text);
    Surface16 surface(120, 22);
    TCanvas canvas(fonts, &surface);
    canvas.Font = edit.Font;
    const int caretX = 3 + canvas.TextWidth(text);
    auto caretShown = [&] {
      edit.Paint(surface, canvas);
      return surface.At(caretX, 11) == ColorTo565(clBlack);
    };
    EXPECT_FALSE(caretShown()) << "\"" << text << "\" without the focus";
    edit.FocusEnter();
    EXPECT_TRUE(caretShown()) << "\"" << text << "\" with the focus";
  }
}

}  // namespace
}  // namespace zumbra

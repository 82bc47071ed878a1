#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "game_fonts.h"
#include "toolkit/controls.h"
#include "toolkit/font_cache.h"

namespace zumbra {
namespace {

using EditBox = test::GameFonts;

// Feeds a line of typing to an edit box: plain characters as typed, and a few keys by name.
void Type(TEdit& edit, const std::u32string& text) {
  for (char32_t c : text) {
    char32_t ch = c;
    edit.KeyPress(ch);
  }
}
void Key(TEdit& edit, Word key) { edit.KeyDown(key, 0); }

TEST_F(EditBox, TypingReplacesTheSelectedTextAndEditsAroundTheCaret) {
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

TEST_F(EditBox, MaxLengthCountsCharactersNotBytes) {
  TEdit edit;
  edit.MaxLength = 10;
  Type(edit, U"Александр Македонский");
  EXPECT_EQ(edit.Text(), "Александр ");
}

TEST_F(EditBox, ControlCharactersTypeNothing) {
  TEdit edit;
  Type(edit,
       U"ab\r\x1b\t\x7f"
       U"c");
  EXPECT_EQ(edit.Text(), "abc");
}

TEST_F(EditBox, EnterReachesTheKeyHandlerFirst) {
  TEdit edit;
  int enters = 0;
  edit.OnKeyDown = [&](Word& key, TShiftState) {
    if (key == VK_RETURN) ++enters;
  };
  Key(edit, VK_RETURN);
  EXPECT_EQ(enters, 1);
}

TEST_F(EditBox, BackspaceOnTheSelectionClearsIt) {
  TEdit edit;
  edit.SetText("hopz");
  edit.SelectAll();
  char32_t back = VK_BACK;
  edit.KeyPress(back);
  EXPECT_EQ(edit.Text(), "");
}

// One step of an editing session: a key (with its shift state) or a typed character.
struct Stroke {
  Word key = 0;
  TShiftState shift = 0;
  char32_t ch = 0;
};
Stroke Down(Word key, TShiftState shift = 0) { return {key, shift, 0}; }
Stroke Typed(char32_t ch) { return {0, 0, ch}; }
// A key as the window system delivers it: Backspace goes down and types #8, or #127 with Ctrl.
std::vector<Stroke> BackspaceKey(TShiftState shift = 0) {
  return {Down(VK_BACK, shift), Typed((shift & ssCtrl) != 0 ? 127 : VK_BACK)};
}

struct EditCase {
  const char* name;
  const char* start;  // the text when the box takes the focus, all of it selected
  std::vector<Stroke> strokes;
  const char* text;
  size_t caret;
  size_t selStart;
  size_t selLength;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

std::vector<Stroke> Join(std::initializer_list<std::vector<Stroke>> parts) {
  std::vector<Stroke> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The keys of a one-line box, each from a box that has just taken the focus. Each row catches a
// key that does nothing, goes the wrong way, takes too much or too little, or leaves a selection
// behind that the next character would type over.
const std::vector<EditCase>& EditCases() {
  static const std::vector<EditCase> cases = {
      {"CtrlAAfterEditingSelectsTheWholeText", "Вася", {Down(VK_HOME), Down('A', ssCtrl)}, "Вася", 4, 0, 4},
      {"TypingOverCtrlAReplacesTheWholeText",
       "Вася",
       {Down(VK_END), Down('A', ssCtrl), Typed(U'П'), Typed(U'я')},
       "Пя",
       2,
       2,
       0},
      {"ALetterWithoutCtrlSelectsNothing", "ab", {Down(VK_END), Down('A')}, "ab", 2, 2, 0},
      {"CtrlBackspaceTakesTheWordBeforeTheCaret", "Мистер Зум", Join({{Down(VK_END)}, BackspaceKey(ssCtrl)}), "Мистер ",
       7, 7, 0},
      {"CtrlBackspaceTakesTheSpacesAndTheWordBeforeThem", "ab cd  ", Join({{Down(VK_END)}, BackspaceKey(ssCtrl)}),
       "ab ", 3, 3, 0},
      {"CtrlBackspaceInsideAWordTakesItsStartOnly", "abc def",
       Join({{Down(VK_END), Down(VK_LEFT), Down(VK_LEFT)}, BackspaceKey(ssCtrl)}), "abc ef", 4, 4, 0},
      {"CtrlBackspaceAtTheStartTakesNothing", "abc", Join({{Down(VK_HOME)}, BackspaceKey(ssCtrl)}), "abc", 0, 0, 0},
      {"CtrlBackspaceOnASelectionTakesTheSelection", "ab cd", BackspaceKey(ssCtrl), "", 0, 0, 0},
      {"ShiftHomeSelectsToTheStart",
       "Вася Пупкин",
       {Down(VK_END), Down(VK_LEFT), Down(VK_HOME, ssShift)},
       "Вася Пупкин",
       0,
       0,
       10},
      {"ShiftEndSelectsToTheEnd",
       "Вася Пупкин",
       {Down(VK_HOME), Down(VK_RIGHT), Down(VK_END, ssShift)},
       "Вася Пупкин",
       11,
       1,
       10},
      {"TypingReplacesAPartSelection",
       "Вася Пупкин",
       {Down(VK_HOME), Down(VK_RIGHT), Down(VK_RIGHT), Down(VK_RIGHT), Down(VK_RIGHT), Down(VK_END, ssShift),
        Typed(U'!')},
       "Вася!",
       5,
       5,
       0},
      {"BackspaceTakesAPartSelection", "abcdef",
       Join({{Down(VK_END), Down(VK_LEFT), Down(VK_LEFT), Down(VK_HOME, ssShift)}, BackspaceKey()}), "ef", 0, 0, 0},
      {"DeleteTakesAPartSelection",
       "abcdef",
       {Down(VK_HOME), Down(VK_RIGHT), Down(VK_END, ssShift), Down(VK_DELETE)},
       "a",
       1,
       1,
       0},
      {"ShiftArrowsStretchAndShrinkTheSelection",
       "abcdef",
       {Down(VK_HOME), Down(VK_RIGHT, ssShift), Down(VK_RIGHT, ssShift), Down(VK_RIGHT, ssShift),
        Down(VK_LEFT, ssShift)},
       "abcdef",
       2,
       0,
       2},
      {"LeftCollapsesASelectionToItsStart",
       "abcdef",
       {Down(VK_END), Down(VK_LEFT), Down(VK_HOME, ssShift), Down(VK_RIGHT, ssShift), Down(VK_LEFT)},
       "abcdef",
       1,
       1,
       0},
      {"RightCollapsesASelectionToItsEnd",
       "abcdef",
       {Down(VK_END), Down(VK_LEFT), Down(VK_HOME, ssShift), Down(VK_RIGHT)},
       "abcdef",
       5,
       5,
       0},
      {"HomeAndEndAloneLeaveNoSelection",
       "abc",
       {Down(VK_HOME), Typed(U'x'), Down(VK_END), Typed(U'y')},
       "xabcy",
       5,
       5,
       0},
      {"CtrlArrowsGoAWordAtATime",
       "one two  three",
       {Down(VK_HOME), Down(VK_RIGHT, ssCtrl), Down(VK_RIGHT, ssCtrl), Typed(U'|'), Down(VK_LEFT, ssCtrl),
        Down(VK_LEFT, ssCtrl), Typed(U'^')},
       "one ^two  |three",
       5,
       5,
       0},
      {"CtrlShiftLeftSelectsTheWordBefore",
       "one two",
       {Down(VK_END), Down(VK_LEFT, ssCtrl | ssShift)},
       "one two",
       4,
       4,
       3},
      {"CtrlDeleteTakesTheWordAfterTheCaret",
       "one two three",
       {Down(VK_HOME), Down(VK_RIGHT, ssCtrl), Down(VK_DELETE, ssCtrl)},
       "one three",
       4,
       4,
       0},
  };
  return cases;
}

class EditKeys : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditKeys, LeaveTheTextCaretAndSelection) {
  const EditCase& c = GetParam();
  TEdit edit;
  edit.SetText(c.start);
  edit.FocusEnter();
  for (const Stroke& s : c.strokes) {
    if (s.key != 0) {
      Word key = s.key;
      edit.KeyDown(key, s.shift);
    } else {
      char32_t ch = s.ch;
      edit.KeyPress(ch);
    }
  }
  EXPECT_EQ(edit.Text(), c.text);
  EXPECT_EQ(edit.CaretPos(), c.caret);
  EXPECT_EQ(edit.SelStart(), c.selStart);
  EXPECT_EQ(edit.SelLength(), c.selLength);
}

INSTANTIATE_TEST_SUITE_P(EditBox, EditKeys, ::testing::ValuesIn(EditCases()), test::NamedAsPrinted{});

// The name's cap holds however the text is reached: typing over a part selection of a full box
// replaces it, and typing on into a full box types nothing.
TEST_F(EditBox, TheLengthCapHoldsWhenTypingOverAPartSelection) {
  TEdit edit;
  edit.MaxLength = 5;
  edit.SetText("abcde");
  edit.FocusEnter();
  for (Word key : {Word{VK_END}, Word{VK_LEFT}, Word{VK_LEFT}}) edit.KeyDown(key, 0);
  Word end = VK_END;
  edit.KeyDown(end, ssShift);
  Type(edit, U"XYZ");
  EXPECT_EQ(edit.Text(), "abcXY");
}

// A part selection is drawn white on dark blue, the text beside it black on white. Fails if the
// selection is drawn over the whole text or not at all.
TEST_F(EditBox, APartSelectionIsDrawnOverItsOwnCharactersOnly) {
  FontCache fonts;
  TEdit edit;
  edit.Width = 200;
  edit.Height = 22;
  edit.Font.Name = "MS Sans Serif";
  edit.Font.SetHeight(13);
  edit.SetText("WWWW MMMM");
  Surface16 surface(200, 22);
  TCanvas canvas(fonts, &surface);
  canvas.Font = edit.Font;
  const int split = 3 + canvas.TextWidth("WWWW ");
  Word home = VK_HOME;
  edit.KeyDown(home, 0);
  for (int i = 0; i < 5; ++i) {
    Word right = VK_RIGHT;
    edit.KeyDown(right, 0);
  }
  Word end = VK_END;
  edit.KeyDown(end, ssShift);
  edit.Paint(surface, canvas);
  const uint16_t blue = ColorTo565(0x6A240A);
  EXPECT_NE(surface.At(split - 2, 17), blue) << "the selection reaches over the unselected word";
  EXPECT_EQ(surface.At(split + 1, 17), blue) << "the selected word is not drawn selected";
}

// The caret shows from the moment the box takes the focus, with its whole text selected or with
// no text at all; not only after the first key. Fails if the caret waits for a key.
TEST_F(EditBox, TheCaretShowsAsSoonAsTheBoxHasTheFocus) {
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

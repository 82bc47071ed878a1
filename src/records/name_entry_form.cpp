/*
 * Asks for the name behind a game's result and enters both in the records table. The result
 * arrives as text in Label2, which must be set before the form is shown; activation loads the
 * records, parses that text and works out the place. Return closes the form, and closing puts the
 * name and score in that place and saves, even when the name is empty.
 */
#include "records/name_entry_form.h"

#include <charconv>
#include <string>

#include "platform/application.h"
#include "shell/intro_picture.h"

namespace zumbra {

TForm1* Form1 = nullptr;

namespace {

void WhiteLabel(TLabel& label, int left, int top, const char* font, int height, bool bold, std::string caption) {
  label.Left = left;
  label.Top = top;
  label.Font.Name = font;
  label.Font.SetHeight(height);
  label.Font.Bold = bold;
  label.Font.Color = clWhite;
  label.Transparent = true;
  label.Caption = std::move(caption);
}

}  // namespace

TForm1::TForm1(Application& app) : TForm(app, "Form1", "Name enter form", Kind::Overlay) {
  Form1 = this;
  SetBorderStyle(TBorderStyle::bsNone);
  SetClientWidth(320);
  SetClientHeight(200);
  SetPosition(TPosition::poScreenCenter);
  Color = clBlack;

  Image1.Width = 320;
  Image1.Height = 200;
  WhiteLabel(Label4, 8, 8, "MS Sans Serif", 13, true, "Ваш результат:");
  WhiteLabel(Label2, 123, 8, "MS Sans Serif", 13, true, "10000000");
  WhiteLabel(Label1, 48, 128, "Arial", 15, true, "ВВЕДИТЕ ВАШЕ ИМЯ ENTER");
  WhiteLabel(Label3, 104, 176, "MS Sans Serif", 13, false, "Вы на XX месте");
  Edit1.Left = 32;
  Edit1.Top = 152;
  Edit1.Width = 249;
  Edit1.Height = 22;
  Edit1.Font.Name = "MS Sans Serif";
  Edit1.Font.SetHeight(13);
  Edit1.MaxLength = 10;
  Edit1.OnKeyDown = [this](Word& key, TShiftState shift) { Edit1KeyDown(key, shift); };
  for (TControl* c : std::initializer_list<TControl*>{&Image1, &Label4, &Label2, &Label1, &Edit1, &Label3})
    AddControl(c);
  ActiveControl = &Edit1;

  OnActivate = [this] { FormActivate(); };
  OnClose = [this](TCloseAction& action) { FormClose(action); };
}

TForm1::~TForm1() {
  // Clears the global only while it still points here, so destroying an older form leaves a newer
  // one reachable.
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormActivate() {
  LoadIntroPicture(*this, Image1);
  LoadRecords(Records);
  const std::string& text = Label2.Caption;
  // std::from_chars leaves its target untouched when the text is no number, so the result then
  // counts as 0.
  NewScore = 0;
  std::from_chars(text.data(), text.data() + text.size(), NewScore);
  // The place is the first slot whose score is below the result: above every lower result,
  // below every equal one. Should none be (the file changed since the game-over check), the
  // result goes below the table, into the slot the save leaves out.
  bool placed = false;
  // Runs on to the top without stopping, so the last match, the best place, wins.
  for (int i = 10; i >= 1; --i)
    if (Records.RecordScores[i] < NewScore) {
      NewPlace = i;
      placed = true;
    }
  if (!placed) NewPlace = 11;
  Label3.Caption = "Вы на " + std::to_string(NewPlace) + " месте";
  Repaint();
}

void TForm1::Edit1KeyDown(Word& key, TShiftState) {
  if (key == VK_RETURN) Close();
}

void TForm1::FormClose(TCloseAction&) {
  if (NewPlace <= 10) {
    // Moves from the bottom up, so each entry is copied before it is overwritten. For place 8,
    // slot 10 goes to 11, 9 to 10 and 8 to 9, which frees slot 8; the old tenth ends in slot 11.
    for (int k = 10; k >= NewPlace; --k) {
      Records.RecordNames[k + 1] = Records.RecordNames[k];
      Records.RecordScores[k + 1] = Records.RecordScores[k];
    }
  }
  Records.RecordScores[NewPlace] = NewScore;
  Records.RecordNames[NewPlace] = Edit1.Text();
  SaveRecords(Records);
}

}  // namespace zumbra

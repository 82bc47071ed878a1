#include "menus/name_entry_form.h"

#include <charconv>
#include <string>

#include "menus/intro_window.h"
#include "toolkit/application.h"

namespace zumbra {
namespace {

// The place a result earns in a table: the first slot whose score is below it, so above every
// lower result and below every equal one; 11, below the table, when there is none.
int32_t PlaceIn(const RecordSet& table, int32_t score) {
  for (int i = 1; i <= 10; ++i)
    if (table.RecordScores[i] < score) return i;
  return 11;
}

}  // namespace

TForm1::TForm1(Application& app) : TForm(app, "Form1", "Name enter form", Kind::Overlay) {
  LayOutIntroWindow(*this, Image1);
  WhiteLabel(Label4, 8, 8, "MS Sans Serif", 13, true, "Ваш результат:");
  WhiteLabel(Label2, 123, 8, "MS Sans Serif", 13, true, "10000000");
  WhiteLabel(Label1, 48, 128, "Arial", 15, true, "ВВЕДИТЕ ВАШЕ ИМЯ ENTER");
  WhiteLabel(Label3, 104, 176, "MS Sans Serif", 13, false, "Вы на XX месте");
  IntroEditBox(Edit1, 32, 152, 10);
  Edit1.OnKeyDown = [this](Word& key, TShiftState shift) { Edit1KeyDown(key, shift); };
  for (TControl* c : std::initializer_list<TControl*>{&Image1, &Label4, &Label2, &Label1, &Edit1, &Label3})
    AddControl(c);
  ActiveControl = &Edit1;

  OnActivate = [this] { FormActivate(); };
  OnClose = [this](TCloseAction& action) { FormClose(action); };
}

TForm1::~TForm1() = default;

void TForm1::FormActivate() {
  LoadIntroPicture(*this, Image1);
  LoadRecords(Records);
  const std::string& text = Label2.Caption;
  NewScore = 0;
  std::from_chars(text.data(), text.data() + text.size(), NewScore);
  // Should the result earn no place (the file changed since the game-over check), it goes below
  // the table, into the slot the save leaves out.
  NewPlace = PlaceIn(Records, NewScore);
  Label3.Caption = "Вы на " + std::to_string(NewPlace) + " месте";
  Repaint();
}

void TForm1::Edit1KeyDown(Word& key, TShiftState) {
  if (key == VK_RETURN) Close();
}

void TForm1::FormClose(TCloseAction&) {
  // Another game on the same table may have saved a record while this window was open: the
  // result takes the place it earns in the table as the file holds it now, and this window's
  // copy and place end up as what was written.
  UpdateRecords([this](RecordSet& table) {
    Records = table;
    NewPlace = PlaceIn(Records, NewScore);
    // Names and scores move down from the place; the two spare numbers stay with their slots.
    for (int k = 10; k >= NewPlace; --k) {
      Records.RecordNames[k + 1] = Records.RecordNames[k];
      Records.RecordScores[k + 1] = Records.RecordScores[k];
    }
    Records.RecordScores[NewPlace] = NewScore;
    Records.RecordNames[NewPlace] = Edit1.Text();
    table = Records;
  });
}

}  // namespace zumbra

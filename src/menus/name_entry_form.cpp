#include "menus/name_entry_form.h"

#include <charconv>
#include <string>

#include "menus/intro_window.h"
#include "platform/application.h"

namespace zumbra {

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
  // The place is the first slot whose score is below the result: above every lower result,
  // below every equal one. Should none be (the file changed since the game-over check), the
  // result goes below the table, into the slot the save leaves out.
  bool placed = false;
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

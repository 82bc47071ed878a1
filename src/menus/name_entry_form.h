#pragma once
// The name entry of a new record: a small window over the intro picture, shown modally by the
// game-over screen. It keeps its own copy of the records table and shows the result's place; on
// closing it inserts the result into the table as the file holds it then (another game may have
// saved since) and writes the table back.
#include <cstdint>

#include "records/records_file.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace zumbra {

class TForm1 : public TForm {
 public:
  explicit TForm1(Application& app);
  ~TForm1() override;

  TImage Image1;
  TLabel Label4;  // "Ваш результат:"
  TLabel Label2;  // the result
  TLabel Label1;  // "ВВЕДИТЕ ВАШЕ ИМЯ ENTER"
  TEdit Edit1;
  TLabel Label3;  // "Вы на N месте"

  RecordSet Records;  // the window's own copy of the table
  int32_t NewScore = 0;
  int32_t NewPlace = 0;

  void FormActivate();
  void FormClose(TCloseAction& action);
  void Edit1KeyDown(Word& key, TShiftState shift);
};

}  // namespace zumbra
